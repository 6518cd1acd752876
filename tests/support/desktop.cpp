/*
 * Runs a private X server, with Openbox on it if asked, and plays the user there through the XTest
 * extension. Input goes out as fake events, and each action ends in settle(), which waits until
 * the window manager and the program have dealt with it, so a test can look at the screen straight
 * away. The answers come back through a hidden mailbox window, which also serves as the other side
 * of the clipboard. Waits that run out of time throw, so a program that hangs fails its test
 * instead of blocking it.
 */
#include "support/desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

void await(const char* what, const std::function<bool()>& condition)
{
    if (!eventually(condition))
        throw std::runtime_error(std::string("waited in vain for ") + what);
}

// The three modifiers have short names here, standing for the left-hand keys. Any other key goes
// by its X name, in which case matters, such as "Return" or "KP_Enter".
KeySym keyNamed(const std::string& name)
{
    static const std::map<std::string, KeySym> modifiers{
        {"ctrl", XK_Control_L}, {"shift", XK_Shift_L}, {"alt", XK_Alt_L}};
    const KeySym key =
        modifiers.contains(name) ? modifiers.at(name) : XStringToKeysym(name.c_str());
    if (key == NoSymbol)
        throw std::invalid_argument("no key is named " + name);
    return key;
}

} // namespace

// The members are set up in the order of their declaration, and each needs those before it: the
// root comes from the display, and the mailbox from both.
struct Desktop::Connection {
    Display* display;
    Window root = DefaultRootWindow(display);
    Window mailbox = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0); // never mapped
    Time requestCount = 0;

    ~Connection() { XCloseDisplay(display); }

    // Takes the first waiting event of this type and leaves the others in the queue. It does not
    // block, but it sends off buffered requests when it finds nothing, so polling it also gets the
    // fake input on its way.
    bool receive(int type, XEvent& event) const { return XCheckTypedEvent(display, type, &event); }

    XEvent message(Window window, Atom type, unsigned long first) const
    {
        XEvent event{.xclient = {ClientMessage, 0, True, display, window, type, 32, {}}};
        event.xclient.data.l[0] = static_cast<long>(first);
        return event;
    }

    XWindowAttributes attributes(Window window) const
    {
        // If the window has gone, the call fails and the zeros remain. A map state of zero means
        // unmapped, so callers simply see a window that is not shown.
        XWindowAttributes result{};
        XGetWindowAttributes(display, window, &result);
        return result;
    }

    // Item must fit the property's format: Xlib hands out 32-bit items as longs, even where a long
    // has 64 bits, and 8-bit items as chars. A property that is not there gives an empty vector.
    template <typename Item>
    std::vector<Item> property(Window window, Atom name) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display, window, name, 0, 1 << 20, False, AnyPropertyType, &type,
                           &format, &count, &remaining, &data);
        const std::unique_ptr<unsigned char, decltype(&XFree)> owner(data, XFree);
        const auto* items = reinterpret_cast<const Item*>(data);
        return {items, items + count};
    }

    std::string text(Window window, Atom name) const
    {
        const auto bytes = property<char>(window, name);
        return {bytes.begin(), bytes.end()};
    }

    // A window manager puts each named window inside a nameless one of its own.
    void collect(Window window, std::string_view name, std::vector<Window>& found) const
    {
        // Hidden windows are skipped with everything inside them. A named window ends the descent
        // whether its name matches or not, so the parts within a program's window are not listed.
        if (attributes(window).map_state != IsViewable)
            return;
        if (const std::string own = text(window, XA_WM_NAME); !own.empty()) {
            if (name.empty() || own == name)
                found.push_back(window);
            return;
        }
        Window unused = None;
        Window* children = nullptr;
        // Stays zero if the window vanishes before the query, and the loop then does nothing.
        unsigned count = 0;
        XQueryTree(display, window, &unused, &unused, &children, &count);
        for (unsigned i = 0; i < count; ++i)
            collect(children[i], name, found);
        XFree(children);
    }
};

// With -displayfd the server picks a free display number and writes it to its output, so several
// desktops can run side by side. -noreset keeps its state when the last client leaves.
Desktop::Desktop(Kind kind)
    : m_server({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                std::to_string(screenSize.x) + "x" + std::to_string(screenSize.y) + "x24"})
{
    // The line end shows that the number has been written in full. An output of "99" and a line
    // end then gives ":99".
    await("Xvfb", [this] { return m_server.output().ends_with('\n'); });
    m_displayName = ":" + std::to_string(std::stoi(m_server.output()));
    Display* display = XOpenDisplay(m_displayName.c_str());
    if (!display)
        throw std::runtime_error("cannot connect to Xvfb");
    m_x.reset(new Connection{display});
    // Xlib's own handler would end the whole test process on the first error, for instance when a
    // window closes between being listed and being asked for its size.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); // windows go while we ask of them
    // awaitWindowManager() learns of its answer through a property change on the mailbox, which is
    // reported only if it is selected here.
    XSelectInput(display, m_x->mailbox, PropertyChangeMask);
    XAutoRepeatOff(display); // a stalled test must not type twice
    // Puts the pointer in a known place. No window manager has been started yet, so settle() has
    // none to wait for.
    movePointer({0, 0});

    if (kind == Kind::managed) {
        // Openbox runs its start-up command once it is ready to manage windows.
        m_windowManager.emplace(
            std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"},
            Process::Environment{{"DISPLAY", m_displayName}});
        await("Openbox", [this] { return m_windowManager->output().ends_with("ready\n"); });
    }
}

Desktop::~Desktop() = default;

void Desktop::split(Area first, Area second)
{
    // Xvfb's one output, "screen", stays a monitor of its own unless it is given to one of these.
    for (const auto& [area, output] : {std::pair{first, "screen"}, {second, "none"}}) {
        std::ostringstream geometry;
        // The 1 after each slash is a size in millimetres. An area of 640 by 480 at 640, 0 gives
        // "640/1x480/1+640+0", which also serves as the monitor's name.
        geometry << area.size.x << "/1x" << area.size.y << "/1+" << area.origin.x << '+'
                 << area.origin.y;
        Process xrandr({"xrandr", "--setmonitor", geometry.str(), geometry.str(), output},
                       {{"DISPLAY", m_displayName}});
        if (xrandr.exitStatus() != 0)
            throw std::runtime_error("xrandr failed: " + xrandr.errors());
    }
}

std::vector<Desktop::WindowId> Desktop::windows(std::string_view name) const
{
    std::vector<WindowId> found;
    m_x->collect(m_x->root, name, found);
    return found;
}

// This may also be None or PointerRoot instead of a real window, when no window has the focus.
Desktop::WindowId Desktop::keyboardWindow() const
{
    Window window = None;
    int revertTo = 0;
    XGetInputFocus(m_x->display, &window, &revertTo);
    return window;
}

Point Desktop::origin(WindowId window) const
{
    Point point;
    Window child = None;
    // Translates the window's own corner, so under a window manager the result leaves out the
    // frame around it.
    XTranslateCoordinates(m_x->display, window, m_x->root, 0, 0, &point.x, &point.y, &child);
    return point;
}

Point Desktop::size(WindowId window) const
{
    const XWindowAttributes attributes = m_x->attributes(window);
    return {attributes.width, attributes.height};
}

std::vector<unsigned long> Desktop::property(WindowId window, const char* name) const
{
    // Reads the items as longs, so it suits properties of 32-bit format only, such as atoms,
    // numbers and icons.
    return m_x->property<unsigned long>(window, atom(name));
}

unsigned long Desktop::atom(const char* name) const
{
    return XInternAtom(m_x->display, name, False);
}

unsigned long Desktop::colourAt(Point point) const
{
    // Reading from the root gives what is visible there, whichever window drew it. The point must
    // lie on the screen, or there is no image to read.
    XImage* image = XGetImage(m_x->display, m_x->root, point.x, point.y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long colour = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return colour;
}

// Gives the width and height of the smallest box around everything that stands out from the area's
// top left pixel, so that pixel must be background.
Point Desktop::inkIn(Area area) const
{
    XImage* image = XGetImage(m_x->display, m_x->root, area.origin.x, area.origin.y, area.size.x,
                              area.size.y, AllPlanes, ZPixmap);
    const auto green = [image](int x, int y) {
        return int{std::uint8_t(XGetPixel(image, x, y) >> 8)};
    };
    // The box starts inside out, so any pixel found will set both corners. Ink in columns 3 to 7
    // gives first 3 and end 8, a width of 5. With no ink the differences are negative or zero and
    // come out as 0.
    Point first = area.size;
    Point end;
    for (int y = 0; y < area.size.y; ++y) {
        for (int x = 0; x < area.size.x; ++x) {
            // Only a clear difference counts, so the faint edges of smoothed letters do not widen
            // the box.
            if (std::abs(green(x, y) - green(0, 0)) > 100) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                end = {std::max(end.x, x + 1), std::max(end.y, y + 1)};
            }
        }
    }
    XDestroyImage(image);
    return {std::max(end.x - first.x, 0), std::max(end.y - first.y, 0)};
}

// Blanks separate the chords, and a plus joins keys held together. The keys go down in the order
// written and come up in reverse, so a modifier surrounds the key it is meant for.
void Desktop::press(const std::string& keys)
{
    std::istringstream chords(keys);
    for (std::string chord; chords >> chord;) {
        std::vector<KeyCode> held;
        std::istringstream names(chord);
        for (std::string name; std::getline(names, name, '+');) {
            // This finds the key but not the shift it may need, so a capital letter has to be
            // written with "shift+".
            held.push_back(XKeysymToKeycode(m_x->display, keyNamed(name)));
            XTestFakeKeyEvent(m_x->display, held.back(), True, CurrentTime);
        }
        for (; !held.empty(); held.pop_back())
            XTestFakeKeyEvent(m_x->display, held.back(), False, CurrentTime);
        // Waiting after each chord lets a key that opens or closes a window take effect before the
        // next one is sent.
        settle();
    }
}

void Desktop::hold(const std::string& key, WindowId window)
{
    const KeyCode code = XKeysymToKeycode(m_x->display, keyNamed(key));
    XAutoRepeatOn(m_x->display);
    // Each client has an event mask of its own on a window, so watching the keys here does not
    // take them away from the program.
    XSelectInput(m_x->display, window, KeyPressMask);
    XTestFakeKeyEvent(m_x->display, code, True, CurrentTime);
    XEvent event{};
    // The first of the three events is the press itself, so the key has repeated at least twice.
    for (int count = 0; count < 3; ++count)
        await("the key to repeat", [&] { return m_x->receive(KeyPress, event); });

    // The order matters: the key comes up and the watching ends first, and only then are the
    // events left in the queue thrown away, so that no late key press is taken for a new one in a
    // later call.
    XTestFakeKeyEvent(m_x->display, code, False, CurrentTime);
    XSelectInput(m_x->display, window, NoEventMask);
    XAutoRepeatOff(m_x->display);
    XSync(m_x->display, /*discard=*/True);
    settle();
}

void Desktop::movePointer(Point to)
{
    XTestFakeMotionEvent(m_x->display, 0, to.x, to.y, CurrentTime);
    settle();
}

void Desktop::click(Point at, int button)
{
    XTestFakeMotionEvent(m_x->display, 0, at.x, at.y, CurrentTime);
    XTestFakeButtonEvent(m_x->display, button, True, CurrentTime);
    XTestFakeButtonEvent(m_x->display, button, False, CurrentTime);
    settle();
}

void Desktop::multipleClick(Point at, int count, Point slip)
{
    constexpr unsigned long milliseconds = 200; // the server waits, so a stalled test adds nothing
    // The pointer moves on by slip after each click: three clicks from x = 10 with a slip of 2
    // land on 10, 12 and 14.
    for (int i = 0; i < count; ++i, at = at + slip) {
        XTestFakeMotionEvent(m_x->display, 0, at.x, at.y, CurrentTime);
        // The delay comes before every press but the first, so there is no wait ahead of the first
        // click.
        XTestFakeButtonEvent(m_x->display, Button1, True, i == 0 ? CurrentTime : milliseconds);
        XTestFakeButtonEvent(m_x->display, Button1, False, CurrentTime);
    }
    settle();
}

void Desktop::drag(Point from, Point to)
{
    movePointer(from);
    XTestFakeButtonEvent(m_x->display, Button1, True, CurrentTime);
    // Waiting between the stages makes sure that the program has seen the button go down before
    // the pointer starts to move.
    settle();
    movePointer(to);
    XTestFakeButtonEvent(m_x->display, Button1, False, CurrentTime);
    settle();
}

void Desktop::requestClose(WindowId window)
{
    // This is the message that a window manager sends for its close button. The program is only
    // asked, and may do as it likes.
    XEvent request = m_x->message(window, atom("WM_PROTOCOLS"), atom("WM_DELETE_WINDOW"));
    XSendEvent(m_x->display, window, False, NoEventMask, &request);
    settle();
}

Desktop::WindowId Desktop::openOtherWindow()
{
    const Window window = XCreateSimpleWindow(m_x->display, m_x->root, 0, 0, 50, 50, 0, 0, 0);
    XMapWindow(m_x->display, window);
    // The focus can be given only to a window that is on the screen. Asked too early, the server
    // would refuse, and the error handler would hide it.
    await("the other window", [&] { return m_x->attributes(window).map_state == IsViewable; });
    XSetInputFocus(m_x->display, window, RevertToPointerRoot, CurrentTime);
    settle();
    return window;
}

// Copies through the program's own keys and then asks for the clipboard like any other client. It
// leaves the whole text selected, so whatever is typed or pasted next replaces it.
std::string Desktop::copyAll()
{
    const Atom clipboard = atom("CLIPBOARD");
    XSetSelectionOwner(m_x->display, clipboard, None, CurrentTime); // an empty field copies nothing
    press("ctrl+a ctrl+c");

    XConvertSelection(m_x->display, clipboard, atom("UTF8_STRING"), clipboard, m_x->mailbox,
                      CurrentTime);
    XEvent reply{};
    await("the clipboard", [&] {
        // Answers to the questions of awaitProgram() are of the same event type but name another
        // selection, so a late one is passed over.
        return m_x->receive(SelectionNotify, reply) && reply.xselection.selection == clipboard;
    });
    return reply.xselection.property == None ? "" : m_x->text(m_x->mailbox, clipboard);
}

void Desktop::paste(const std::string& bytes)
{
    const Atom utf8 = atom("UTF8_STRING");
    XSetSelectionOwner(m_x->display, atom("CLIPBOARD"), m_x->mailbox, CurrentTime);
    // The program's requests arrive while press() is still waiting. They stay in the queue,
    // because the wait takes out only events of other types.
    press("ctrl+v");

    // The program first asks which forms there are, and then for the text.
    for (bool delivered = false; !delivered;) {
        XEvent event{};
        await("a paste", [&] { return m_x->receive(SelectionRequest, event); });
        const XSelectionRequestEvent& request = event.xselectionrequest;
        const auto answer = [&](Atom type, int format, const void* data, std::size_t count) {
            XChangeProperty(m_x->display, request.requestor, request.property, type, format,
                            PropModeReplace, static_cast<const unsigned char*>(data),
                            static_cast<int>(count));
        };
        delivered = request.target == utf8;
        if (delivered)
            answer(utf8, 8, bytes.data(), bytes.size());
        else
            answer(XA_ATOM, 32, &utf8, 1);
        XEvent reply{.xselection = {SelectionNotify, 0, True, m_x->display, request.requestor,
                                    request.selection, request.target, request.property,
                                    request.time}};
        // The notice must follow the property, since the program reads the property as soon as the
        // notice arrives.
        XSendEvent(m_x->display, request.requestor, False, NoEventMask, &reply);
    }
    settle();
}

// A click passes through the window manager to the program, and a new window back again.
void Desktop::settle()
{
    awaitWindowManager();
    awaitProgram();
    awaitWindowManager();
}

// An X client takes its events in order: once it answers a question, all before it is done.
void Desktop::awaitWindowManager()
{
    if (!m_windowManager)
        return;
    // The window manager answers by setting the frame's extents on the mailbox, which works for a
    // window that has never been shown.
    XEvent event = m_x->message(m_x->mailbox, atom("_NET_REQUEST_FRAME_EXTENTS"), 0);
    XSendEvent(m_x->display, m_x->root, False, SubstructureRedirectMask, &event);
    await("the window manager", [&] {
        // Other changes to the mailbox, such as the text that copyAll() receives there, are taken
        // out of the queue and ignored.
        return m_x->receive(PropertyNotify, event) &&
               event.xproperty.atom == atom("_NET_FRAME_EXTENTS");
    });
}

// The question here is one about a selection, which FLTK answers by itself.
void Desktop::awaitProgram()
{
    for (bool answered = false; !answered;) {
        const std::vector<WindowId> shown = windows();
        if (shown.empty())
            return;
        const Window window = shown.front();
        // The number travels as the time of the request and comes back in the answer, so an answer
        // to an earlier question is not mistaken for this one.
        const Time number = ++m_x->requestCount;
        XEvent event{.xselectionrequest = {SelectionRequest, 0, True, m_x->display, window,
                                           m_x->mailbox, XA_SECONDARY, atom("TARGETS"),
                                           XA_SECONDARY, number}};
        XSendEvent(m_x->display, window, False, NoEventMask, &event);
        await("the program", [&] {
            answered = m_x->receive(SelectionNotify, event) && event.xselection.time == number;
            // A window may close instead of answering. The wait then ends without an answer, and
            // the loop asks the next window shown, or returns if there is none.
            return answered || m_x->attributes(window).map_state != IsViewable;
        });
    }
}
