#include "core/placement.h"

#include <algorithm>

namespace core {
namespace {

int meanLetterWidth()
{
    constexpr std::u16string_view letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    constexpr int count = letters.size();
    return (display::textWidth(letters) + count / 2) / count;
}

} // namespace

DialogUnits::DialogUnits() : m_letterWidth(meanLetterWidth()), m_lineHeight(display::lineHeight())
{
}

void centreOnScreen(display::Window& window)
{
    const display::Rect screen = display::screenBounds();
    const display::Size own = window.outerSize();
    // A window larger than the screen keeps its top left corner in sight.
    window.moveTo(screen.x + std::max(screen.width / 2 - own.width / 2, 0),
                  screen.y + std::max(screen.height / 2 - own.height / 2, 0));
}

} // namespace core
