// An X server of the test's own, worked through real input events. Each action returns once the
// program on it has dealt with that action.
#pragma once

#include "support/process.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

struct Area {
    Point origin;
    Point size;

    Point centre() const { return origin + Point{size.x / 2, size.y / 2}; }
};

class Desktop {
public:
    using WindowId = unsigned long;
    enum class Kind { bare, managed };
    static constexpr Point screenSize{1024, 600};

    explicit Desktop(Kind kind);
    ~Desktop();

    const std::string& displayName() const { return m_displayName; }
    // Makes the screen two monitors. Comes before the program starts.
    void split(Area first, Area second);

    // Those on the screen, from the bottom up; all of the program's if no name is given.
    std::vector<WindowId> windows(std::string_view name = {}) const;
    WindowId keyboardWindow() const;
    Point origin(WindowId window) const;
    Point size(WindowId window) const;
    std::vector<unsigned long> property(WindowId window, const char* name) const;
    unsigned long atom(const char* name) const;
    unsigned long colourAt(Point point) const;
    // The size of the smallest rectangle around all that stands out from the area's first pixel.
    Point inkIn(Area area) const;

    // X key names, as in "Tab ctrl+a F4".
    void press(const std::string& keys);
    // Holds the key down until it has repeated in that window.
    void hold(const std::string& key, WindowId window);
    void movePointer(Point to);
    void click(Point at, int button = 1);
    // At a hand's pace, so that the screen can change between the clicks.
    void multipleClick(Point at, int count, Point slip = {});
    void drag(Point from, Point to);
    void requestClose(WindowId window);
    // Stands for another program's window, and takes the keyboard.
    WindowId openOtherWindow();

    // Select all and copy; paste. Both in the field that has the focus.
    std::string copyAll();
    void paste(const std::string& bytes);

private:
    struct Connection; // keeps Xlib's macros away from GoogleTest

    void settle();
    void awaitWindowManager();
    void awaitProgram();

    Process m_server;
    std::string m_displayName;
    std::unique_ptr<Connection> m_x;
    std::optional<Process> m_windowManager;
};
