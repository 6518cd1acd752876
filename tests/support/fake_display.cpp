/*
 * Implements the display interface in memory, so that a program's dialogs can run without a
 * screen. Each window enters itself in the shared screen when constructed and leaves it when
 * destroyed. The program's own wait for events drives the script: each wait hands one step to the
 * newest window, and the step can act through that window's stored events.
 */
#include "support/fake_display.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

using Kind = display::Control::Kind;

namespace fake {
namespace {

std::string ascii(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace

Screen screen;

Window::Window(display::Layout layout, display::Events events)
    : layout(std::move(layout)), events(std::move(events))
{
    screen.windows.push_back(this);
}

Window::~Window()
{
    std::erase(screen.windows, this);
}

std::u16string Window::text(int id) const
{
    screen.trace("read " + std::to_string(id));
    // Looks only at what setText stored, so a control never written to reads as empty even if the
    // layout gave it a text.
    return texts.contains(id) ? texts.at(id) : u"";
}

void Window::setText(int id, std::u16string_view text)
{
    screen.trace("write " + std::to_string(id) + " " + ascii(text));
    texts[id] = text;
}

bool Window::addItem(int id, std::u16string_view text)
{
    const auto control = std::ranges::find(layout.controls, id, &display::Control::id);
    if (control == layout.controls.end() || control->kind != Kind::comboBox)
        return false;
    items.emplace_back(text);
    return true;
}

void Window::open()
{
    screen.trace("show " + ascii(layout.caption) + ": " + ascii(layout.controls.at(0).text));
}

} // namespace fake

display::Rect display::screenBounds()
{
    return {0, 0, fake::screen.size.width, fake::screen.size.height};
}

// A font in which a dialog unit is two pixels each way.
int display::textWidth(std::u16string_view text)
{
    return 8 * static_cast<int>(text.size());
}

int display::lineHeight()
{
    return 16;
}

std::unique_ptr<display::Window> display::createWindow(const Layout& layout, Events events)
{
    return std::make_unique<fake::Window>(layout, std::move(events));
}

void display::waitForEvents()
{
    if (fake::screen.script.empty())
        throw std::logic_error("the program waits, but the script has ended");
    // Taken off the script before it runs, so a step that itself leads to another wait gets the
    // next step and not itself again.
    const auto step = std::move(fake::screen.script.front());
    fake::screen.script.pop_front();
    step(*fake::screen.windows.back());
}
