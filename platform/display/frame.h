// A window that draws its own border and caption, and is dragged by that caption.
#pragma once

#include "display/controls.h"
#include "display/top_level.h"

#include <FL/Fl_Image.H>

#include <memory>
#include <optional>

namespace display {

class Frame : public TopLevel {
public:
    Frame(const Layout& layout, Events events);

    void drawIconInCaption(const Image& image);

protected:
    // From the layout's coordinates to the window's.
    static Rect placeInside(Rect bounds);

    int handle(int event) override;
    void draw() override;

    const Events& events() const { return m_events; }

private:
    struct Offset {
        int x;
        int y;
    };

    Rect captionBounds() const;

    Events m_events;
    std::optional<Button> m_okButton;
    std::optional<Button> m_closeBox;
    std::unique_ptr<Fl_Image> m_icon;
    std::optional<Offset> m_grip; // where the pointer holds the window during a drag
};

} // namespace display
