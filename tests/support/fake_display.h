// Stands behind display.h without a screen, and plays the operator's part from a script.
#pragma once

#include "display/display.h"

#include <deque>
#include <map>

namespace fake {

struct Window final : display::Window {
    Window(display::Layout layout, display::Events events);
    ~Window() override;

    display::Size outerSize() const override { return layout.size; }
    void moveTo(int left, int top) override { position = {left, top}; }
    void setDesktopIcon(const display::Image& image) override { desktopIcon = image; }
    void setCaptionIcon(const display::Image& image) override { captionIcon = image; }
    std::u16string text(int id) const override;
    void setText(int id, std::u16string_view text) override;
    bool addItem(int id, std::u16string_view text) override;
    void startAtFirstTabStop() override { startsAtFirstTabStop = true; }
    void open() override;
    void close() override {}

    display::Layout layout;
    display::Events events;
    std::pair<int, int> position{-1, -1};
    display::Image desktopIcon;
    display::Image captionIcon;
    std::map<int, std::u16string> texts;
    std::vector<std::u16string> items;
    bool startsAtFirstTabStop = false;
};

struct Screen {
    display::Size size{640, 480};
    std::vector<Window*> windows; // the newest last
    // Each wait for events runs the next step on the newest window; with none left it throws.
    std::deque<std::function<void(Window&)>> script;
    // Told of each read and write of a control's text, and of each window that opens.
    std::function<void(const std::string&)> trace = [](const std::string&) {};
};

extern Screen screen;

inline void cancel(Window& window)
{
    window.events.cancelled();
}

} // namespace fake
