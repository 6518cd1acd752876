/*
 * Paints the border, caption and controls of a window, and moves it when the caption is dragged. A
 * layout gives the size inside the frame; the constructor adds the border and caption to it, and
 * placeInside() shifts bounds by the same widths. A click is offered to the controls first, and
 * can start a drag only if none takes it.
 */
#include "display/frame.h"

#include "display/theme.h"
#include "display/utf8.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <utility>

namespace display {

constexpr int borderWidth = 3;
constexpr int captionHeight = 25;
constexpr int gap = 3;

// A layout of 200 by 100 makes a window of 206 by 131.
Frame::Frame(const Layout& layout, Events events)
    : TopLevel({layout.size.width + 2 * borderWidth,
                layout.size.height + 2 * borderWidth + captionHeight},
               layout.staysAbove),
      m_events(std::move(events))
{
    copy_label(toUtf8(layout.caption).c_str());
    callback([](Fl_Widget* self) { static_cast<Frame*>(self)->m_events.cancelled(); });

    int left = w() - borderWidth;
    const auto addButton = [&](std::optional<Button>& button, int width, const char* text,
                               const std::function<void()>& pressed) {
        // Buttons are placed from right to left, so the close box, added first, is outermost. In a
        // window 206 wide it starts at 178, and the OK button at 143.
        left -= width + gap;
        button.emplace(Rect{left, borderWidth + gap, width, captionHeight - 2 * gap}, text,
                       pressed);
        button->clear_visible_focus();
        // The group does not end up deleting these members: they are destroyed before the base
        // class, and an FLTK widget leaves its parent when destroyed.
        add(*button);
    };
    if (layout.closeBox)
        addButton(m_closeBox, 22, "\u2715", m_events.cancelled);
    if (layout.okButton)
        addButton(m_okButton, 32, "OK", m_events.accepted);
}

void Frame::drawIconInCaption(const Image& image)
{
    // The first image only refers to the caller's pixels; its copy has its own, so the argument
    // need not outlive the call.
    m_icon.reset(Fl_RGB_Image(image.rgba.data(), image.size.width, image.size.height, 4).copy());
    redraw();
}

Rect Frame::placeInside(Rect bounds)
{
    bounds.x += borderWidth;
    bounds.y += borderWidth + captionHeight;
    return bounds;
}

int Frame::handle(int event)
{
    switch (event) {
    case FL_PUSH: {
        m_grip.reset();
        const Rect caption = captionBounds();
        if (!TopLevel::handle(event) && Fl::event_button() == FL_LEFT_MOUSE &&
            Fl::event_inside(caption.x, caption.y, caption.width, caption.height))
            m_grip = Offset{Fl::event_x(), Fl::event_y()};
        return 1; // FLTK raises a window whose click nobody takes
    }
    case FL_DRAG:
        // Gripped at (50, 10), with the pointer now at (400, 300) on the screen, the window moves
        // to (350, 290).
        if (m_grip)
            position(Fl::event_x_root() - m_grip->x, Fl::event_y_root() - m_grip->y);
        return 1;
    case FL_RELEASE:
        m_grip.reset();
        return 1;
    case FL_FOCUS:
    case FL_UNFOCUS:
        redraw(); // the caption's colour
        break;
    default:
        break;
    }
    return TopLevel::handle(event);
}

// Always draws every control, back to front, so that none shows through an open list.
void Frame::draw()
{
    draw_box(FL_UP_BOX, 0, 0, w(), h(), FL_BACKGROUND_COLOR);

    Rect caption = captionBounds();
    fl_rectf(caption.x, caption.y, caption.width, caption.height,
             contains(Fl::focus()) ? theme::highlight : theme::inactiveCaption);
    int indent = 2 * gap;
    if (m_icon) {
        m_icon->draw(caption.x + gap, caption.y + (caption.height - m_icon->h()) / 2);
        indent += m_icon->w() + gap;
    }
    caption.x += indent;
    caption.width -= indent;
    drawText(label(), caption, FL_ALIGN_LEFT, FL_WHITE);

    for (int i = 0; i < children(); ++i)
        draw_child(*child(i));
}

Rect Frame::captionBounds() const
{
    return {borderWidth, borderWidth, w() - 2 * borderWidth, captionHeight};
}

} // namespace display
