/*
 * Puts the program's own text drawing and key handling on top of FLTK's widgets. A button reaches
 * its action by two paths: a mouse click goes through FLTK's callback, while a key calls the
 * action directly. A field first lets the edit happen, then drops what does not fit, and only then
 * runs its callback, which so sees the final text.
 */
#include "display/controls.h"

#include "display/theme.h"
#include "display/utf8.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <utility>

namespace display {
namespace {

// FLTK's field would swallow Up and Down, and insert the breaks that Ctrl+I, J, L and M stand for.
bool keyLeavesLine()
{
    constexpr std::string_view breaks = "\t\n\f\r";
    // Enter and Tab are caught too, since their text is a break. A key without text gives a null
    // character, which is not among the four.
    return Fl::event_key() == FL_Up || Fl::event_key() == FL_Down ||
           breaks.find(Fl::event_text()[0]) != std::string_view::npos;
}

} // namespace

void drawText(const std::string& text, Rect bounds, Fl_Align alignment, Fl_Color colour)
{
    fl_font(theme::font, theme::fontSize);
    fl_color(colour);
    fl_draw(text.c_str(), bounds.x, bounds.y, bounds.width, bounds.height,
            alignment | FL_ALIGN_CLIP, nullptr, /*draw_symbols=*/0);
}

bool isEnter(int key)
{
    return key == FL_Enter || key == FL_KP_Enter;
}

Label::Label(Rect bounds, std::string text)
    : Fl_Widget(bounds.x, bounds.y, bounds.width, bounds.height), m_text(std::move(text))
{
}

void Label::draw()
{
    drawText(m_text, {x(), y(), w(), h()}, FL_ALIGN_LEFT, FL_FOREGROUND_COLOR);
}

Button::Button(Rect bounds, std::string text, std::function<void()> pressed)
    : Fl_Button(bounds.x, bounds.y, bounds.width, bounds.height), m_text(std::move(text)),
      m_pressed(std::move(pressed))
{
    callback([](Fl_Widget* self) { static_cast<Button*>(self)->m_pressed(); });
}

int Button::handle(int event)
{
    switch (event) {
    case FL_PUSH:
        if (Fl::event_button() != FL_LEFT_MOUSE)
            return 0;
        break;
    case FL_KEYDOWN:
        if (Fl::event_key() != ' ' && !isEnter(Fl::event_key()))
            return 0;
        // Set before the action, which may itself wait for events: the button then looks pressed
        // meanwhile, and a key release during that wait can still clear the flag.
        m_keyDown = true;
        redraw();
        m_pressed();
        return 1;
    case FL_KEYUP:
    case FL_UNFOCUS:
        m_keyDown = false;
        redraw();
        break;
    default:
        break;
    }
    return Fl_Button::handle(event);
}

void Button::draw()
{
    const bool down = value() || m_keyDown;
    const int shift = down ? 1 : 0;
    draw_box(down ? FL_DOWN_BOX : FL_UP_BOX, color());
    drawText(m_text, {x() + shift, y() + shift, w(), h()}, FL_ALIGN_CENTER, FL_FOREGROUND_COLOR);
    if (Fl::focus() == this)
        draw_focus(FL_UP_BOX, x() + 1, y() + 1, w() - 2, h() - 2);
}

Field::Field(Rect bounds, const std::string& text, bool scrolls)
    : Fl_Input(bounds.x, bounds.y, bounds.width, bounds.height), m_scrolls(scrolls)
{
    textfont(theme::font);
    textsize(theme::fontSize);
    selection_color(theme::highlight);
    when(FL_WHEN_NEVER); // FLTK would call back before the overflow is dropped
    // Replaces FLTK's default callback, which would queue the field for Fl::readqueue().
    callback([](Fl_Widget*, void*) {});
    value(text.c_str());
}

int Field::handle(int event)
{
    if (event == FL_KEYDOWN && keyLeavesLine())
        return 0;

    int handled = 1;
    if (event == FL_PASTE)
        pasteFirstLine();
    else
        handled = Fl_Input::handle(event);

    if (changed()) {
        if (!m_scrolls)
            dropOverflow();
        clear_changed();
        do_callback();
    }
    return handled;
}

void Field::pasteFirstLine()
{
    // The clipboard may hold any bytes; by way of UTF-16 they become valid text.
    std::u16string text = toUtf16({Fl::event_text(), static_cast<std::size_t>(Fl::event_length())});
    std::ranges::replace(text, u'\t', u' ');
    // Tabs had to become spaces first, or they would end the text here: "a", tab, "b", line feed,
    // "c" pastes as "a b".
    text.erase(std::ranges::find_if(text, [](char16_t unit) { return unit < u' '; }), text.end());
    if (!text.empty())
        replace(position(), mark(), toUtf8(text).c_str());
}

// What was just entered ends at the cursor, and the rest fitted before: so cut there.
void Field::dropOverflow()
{
    constexpr int cursorRoom = 6;
    fl_font(textfont(), textsize());
    // The text behind the cursor keeps its room. With 100 pixels inside the box and 30 behind the
    // cursor, 64 remain: six characters of 10 pixels fit, and the seventh is cut along with all up
    // to the cursor.
    double room = w() - Fl::box_dw(box()) - cursorRoom - fl_width(value() + position());

    int end = 0;
    while (end < position()) {
        // At least 1 even for a malformed byte, so the loop moves on.
        const int length = fl_utf8len1(value()[end]);
        room -= fl_width(value() + end, length);
        if (room < 0) {
            cut(end, position());
            return;
        }
        end += length;
    }
}

} // namespace display
