// Where things go on the screen.
#pragma once

#include "display/display.h"

namespace core {

// Converts dialog units to pixels. The units come from the font, so a text that fitted its control
// when the template was drawn fits here too.
class DialogUnits {
public:
    DialogUnits();

    int across(int units) const { return (units * m_letterWidth + 2) / 4; }
    int down(int units) const { return (units * m_lineHeight + 4) / 8; }

private:
    int m_letterWidth;
    int m_lineHeight;
};

void centreOnScreen(display::Window& window);

} // namespace core
