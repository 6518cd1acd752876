// All that the layers above know of the screen. Lengths are pixels, and texts are UTF-16.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace display {

struct Size {
    int width = 0;
    int height = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct Image {
    Size size;
    std::vector<std::uint8_t> rgba; // four bytes a pixel, the top row first
};

struct Control {
    enum class Kind { label, button, field, comboBox };

    Kind kind = Kind::label;
    int id = 0;
    Rect bounds; // from the top left of the area inside the frame
    std::u16string text;
    bool tabStop = false;
    bool scrolls = false; // a field that does not scroll takes only what fits its width
    bool sorted = false;
    int listHeight = 0; // the room for a combo box's open list, below its bounds
};

struct Layout {
    std::u16string caption;
    Size size; // inside the frame
    bool okButton = false;
    bool closeBox = false;
    bool staysAbove = false;       // the program's other windows never cover this one
    std::vector<Control> controls; // in tab order
};

// Called from within waitForEvents(). A callback may wait for events itself, and may close its
// window, but must not destroy it.
struct Events {
    std::function<void(int id)> pressed;
    std::function<void()> accepted;  // Enter outside a button, or the caption's OK button
    std::function<void()> cancelled; // Esc, the close box, or a close request from the desktop
};

class Window {
public:
    virtual ~Window() = default;

    virtual Size outerSize() const = 0;
    virtual void moveTo(int left, int top) = 0;
    virtual void setDesktopIcon(const Image& image) = 0;
    virtual void setCaptionIcon(const Image& image) = 0;

    // These address a field or a combo box. Any other control has no text and takes no item.
    virtual std::u16string text(int id) const = 0;
    virtual void setText(int id, std::u16string_view text) = 0;
    virtual bool addItem(int id, std::u16string_view text) = 0;

    virtual void startAtFirstTabStop() = 0;
    // Onto the screen, taking the keyboard.
    virtual void open() = 0;
    // Off the screen. If it had the keyboard, that goes to the topmost of the program's windows.
    virtual void close() = 0;
};

// Comes before everything below. False if there is no display to connect to.
bool connect(const char* programName);

// The monitor for a new window: the one that the program's main window is on, or while there is
// none, the one under the pointer.
Rect screenBounds();
int textWidth(std::u16string_view text);
int lineHeight();

// The window is not on the screen until it is opened.
std::unique_ptr<Window> createWindow(const Layout& layout, Events events);

// Paints what has changed, sleeps until something happens and delivers it.
void waitForEvents();

} // namespace display
