#include "display/display.h"

#include "display/controls.h"
#include "display/theme.h"
#include "display/top_level.h"
#include "display/utf8.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/XKBlib.h>

namespace display {
namespace {

// A key that presses or closes something acts once, however long it is held: its repeats would
// press again, or close whatever gets the keyboard next.
int swallowRepeats(void* xEvent, void*)
{
    XEvent& event = *static_cast<XEvent*>(xEvent);
    if (event.type != KeyPress)
        return 0;
    const int key = static_cast<int>(XLookupKeysym(&event.xkey, 0));
    const bool typing = dynamic_cast<Field*>(Fl::focus()) != nullptr;
    const bool acts = isEnter(key) || key == FL_Escape || (key == ' ' && !typing);
    return acts && Fl::event_key(key); // FLTK has yet to see this press, so the key was down before
}

} // namespace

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

    // An option that is not set here comes from FLTK's preferences file.
    Fl::option(Fl::OPTION_VISIBLE_FOCUS, true); // Tab reaches the buttons
    Fl::option(Fl::OPTION_ARROW_FOCUS, false);  // Left and Right stay within a field
    Fl::option(Fl::OPTION_DND_TEXT, false);     // a drag within a field always selects

    XkbSetDetectableAutoRepeat(fl_display, True, nullptr); // no release between a key's repeats
    Fl::add_system_handler(swallowRepeats, nullptr);
    return true;
}

Rect screenBounds()
{
    Rect screen;
    if (const TopLevel* window = TopLevel::mainWindow())
        Fl::screen_xywh(screen.x, screen.y, screen.width, screen.height, window->x(), window->y(),
                        window->w(), window->h());
    else
        Fl::screen_xywh(screen.x, screen.y, screen.width, screen.height);
    return screen;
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
