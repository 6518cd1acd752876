#include "display/top_level.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace display {
namespace {

// The windows on the screen; the one that was opened, clicked or raised last is at the back.
std::vector<TopLevel*> shownWindows;

// Of the windows that stay above, the one used last lies on top.
TopLevel& topmostWindow()
{
    const auto above = std::find_if(shownWindows.rbegin(), shownWindows.rend(),
                                    [](auto* w) { return w->non_modal(); });
    return above != shownWindows.rend() ? **above : *shownWindows.back();
}

} // namespace

TopLevel::TopLevel(Size size, bool staysAbove) : Fl_Double_Window(size.width, size.height)
{
    end();
    clear_border();
    if (staysAbove)
        set_non_modal();
}

TopLevel::~TopLevel()
{
    disappear();
}

TopLevel* TopLevel::mainWindow()
{
    const auto below = std::ranges::find_if(shownWindows, [](auto* w) { return !w->non_modal(); });
    return below != shownWindows.end() ? *below : nullptr;
}

void TopLevel::appear()
{
    // FLTK asks the window manager to keep a non-modal window above its "first" window, which
    // would otherwise be whichever saw the last event.
    if (TopLevel* below = mainWindow())
        Fl::first_window(below);

    show();
    listInTaskBar();
    takeKeyboard();
}

void TopLevel::disappear()
{
    if (std::erase(shownWindows, this) == 0)
        return;
    // The keyboard moves first, so that no key falls between the two windows.
    if (hasKeyboard() && !shownWindows.empty())
        topmostWindow().takeKeyboard();
    if (!non_modal())
        std::ranges::for_each(shownWindows, &TopLevel::standAlone);
    Fl_Double_Window::hide();
}

int TopLevel::handle(int event)
{
    // A window manager raises the window that it gives the keyboard, but the main window stays
    // beneath the others.
    if (event == FL_FOCUS && shown() && non_modal())
        markAsLastUsed();
    return Fl_Double_Window::handle(event);
}

void TopLevel::flush()
{
    if (m_awaitsKeyboard)
        takeKeyboard();
    Fl_Double_Window::flush();
}

bool TopLevel::isLaterClick()
{
    // FLTK stops counting if the pointer slips by four pixels, as it does under a hasty hand.
    constexpr Time maxMilliseconds = 500;
    constexpr int maxSlip = 8;
    static XButtonEvent last{};
    const XButtonEvent& click = fl_xevent->xbutton;
    const XButtonEvent before = std::exchange(last, click);
    return Fl::event_clicks() > 0 ||
           (click.time - before.time <= maxMilliseconds &&
            std::hypot(click.x_root - before.x_root, click.y_root - before.y_root) <= maxSlip);
}

void TopLevel::activateByClick()
{
    takeKeyboard();
    if (non_modal())
        XRaiseWindow(fl_display, fl_xid(this));
    // FLTK raises a window if a control in it takes the focus before X has confirmed the move.
    Fl::handle(FL_FOCUS, this);
}

void TopLevel::undoActivation()
{
    shownWindows.back()->takeKeyboard();
}

bool TopLevel::hasKeyboard() const
{
    ::Window focus = None;
    int revertTo = 0;
    XGetInputFocus(fl_display, &focus, &revertTo);
    return focus == fl_xid(this);
}

void TopLevel::takeKeyboard()
{
    markAsLastUsed();

    // X refuses the focus to a window that the window manager has yet to put on the screen.
    // Such a window asks again when it is first painted.
    XWindowAttributes attributes{};
    XGetWindowAttributes(fl_display, fl_xid(this), &attributes);
    m_awaitsKeyboard = attributes.map_state != IsViewable;
    if (!m_awaitsKeyboard)
        XSetInputFocus(fl_display, fl_xid(this), RevertToPointerRoot, CurrentTime);
}

void TopLevel::markAsLastUsed()
{
    std::erase(shownWindows, this);
    shownWindows.push_back(this);
}

// The desktop neither lists nor restores a window that is transient for one that has gone.
void TopLevel::standAlone()
{
    XDeleteProperty(fl_display, fl_xid(this), XA_WM_TRANSIENT_FOR);
    listInTaskBar();
}

// FLTK keeps a window without the desktop's border out of the task bar, where the operator would
// look for it once another program covers it.
void TopLevel::listInTaskBar()
{
    constexpr long removeState = 0;
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = fl_xid(this);
    request.xclient.message_type = XInternAtom(fl_display, "_NET_WM_STATE", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = removeState;
    request.xclient.data.l[1] =
        static_cast<long>(XInternAtom(fl_display, "_NET_WM_STATE_SKIP_TASKBAR", False));
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &request);
}

} // namespace display
