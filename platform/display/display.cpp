#include "display/display.h"

#include "display/theme.h"
#include "display/utf8.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

namespace display {

bool connect(const char* programName)
{
    // FLTK ends the process when it cannot connect, so try first. The trial stays open meanwhile,
    // since a bare X server resets when its last client leaves.
    Display* trial = XOpenDisplay(nullptr);
    if (!trial)
        return false;
    fl_open_display();
    XCloseDisplay(trial);

    Fl_Window::default_xclass(programName);
    Fl::set_font(theme::font, theme::fontName);
    Fl::background(212, 208, 200);
    Fl::background2(255, 255, 255);
    Fl::foreground(0, 0, 0);
    Fl::dnd_text_ops(0); // a drag within a field always selects
    return true;
}

Size screenSize()
{
    return {DisplayWidth(fl_display, fl_screen), DisplayHeight(fl_display, fl_screen)};
}

int textWidth(std::u16string_view text)
{
    fl_font(theme::font, theme::fontSize);
    return static_cast<int>(fl_width(toUtf8(text).c_str()));
}

int lineHeight()
{
    fl_font(theme::font, theme::fontSize);
    return fl_height();
}

void waitForEvents()
{
    Fl::wait();
}

} // namespace display
