#include "display/combo_box.h"

#include "display/theme.h"
#include "display/utf8.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace display {

constexpr int arrowWidth = 22;

ComboBox::ComboBox(Rect bounds, const Control& control)
    : Fl_Group(bounds.x, bounds.y, bounds.width, bounds.height),
      m_field({x(), y(), w() - arrowWidth, h()}, toUtf8(control.text), control.scrolls),
      m_list(*this), m_listHeight(control.listHeight), m_sorted(control.sorted)
{
    end();
    m_field.callback([](Fl_Widget*, void* self) { static_cast<ComboBox*>(self)->followField(); },
                     this);
}

void ComboBox::addItem(const std::string& text)
{
    int line = m_list.size() + 1;
    while (m_sorted && line > 1 && text < m_list.text(line - 1))
        --line;
    m_list.insert(line, text.c_str());
    // Not left until it opens: FLTK scrolls even a closed list to keep its highlight in sight.
    m_list.fitItems(m_listHeight);
}

bool ComboBox::swallowsClick()
{
    if (!isOpen() || Fl::event_inside(this) || Fl::event_inside(&m_list))
        return false;
    closeList();
    return true;
}

int ComboBox::handle(int event)
{
    switch (event) {
    case FL_KEYDOWN: // a key that the field had no use for
        return handleKey();
    case FL_PUSH:
        if (Fl::event_inside(&m_field)) {
            closeList();
            break;
        }
        if (Fl::event_button() != FL_LEFT_MOUSE)
            return 0;
        m_field.take_focus();
        toggleList();
        return 1;
    case FL_DRAG: // from the arrow onto the list
    case FL_RELEASE:
        return trackPointer(event);
    default:
        break;
    }
    return Fl_Group::handle(event);
}

void ComboBox::draw()
{
    const int left = x() + w() - arrowWidth;
    draw_box(isOpen() ? FL_DOWN_BOX : FL_UP_BOX, left, y(), arrowWidth, h(), FL_BACKGROUND_COLOR);

    const int centreX = left + arrowWidth / 2;
    const int centreY = y() + h() / 2;
    fl_color(FL_FOREGROUND_COLOR);
    fl_polygon(centreX - 4, centreY - 2, centreX + 4, centreY - 2, centreX, centreY + 2);
    draw_child(m_field);
}

bool ComboBox::handleKey()
{
    const int key = Fl::event_key();
    const bool upOrDown = key == FL_Up || key == FL_Down;
    if (Fl::event_alt() ? upOrDown : key == FL_F + 4) {
        toggleList();
        return true;
    }
    if (upOrDown) {
        step(key == FL_Down ? 1 : -1);
        return true;
    }
    if (!isOpen())
        return false;

    if (isEnter(key))
        take(m_list.value());
    else if (key == FL_Escape)
        m_field.value(m_textOnEsc.c_str());
    else if (key != FL_Tab)
        return false;
    closeList();
    return key != FL_Tab; // which goes on to move the focus
}

// Highlights the item under the pointer, and takes it on release. False if there is none.
bool ComboBox::trackPointer(int event)
{
    const int line = m_list.lineUnderPointer();
    if (line == 0)
        return false;
    m_list.highlight(line);
    if (event == FL_RELEASE && Fl::event_button() == FL_LEFT_MOUSE) {
        take(line);
        closeList();
    }
    return true;
}

void ComboBox::toggleList()
{
    if (isOpen()) {
        closeList();
        return;
    }
    window()->add(m_list); // as the last child it lies above the other controls
    m_list.show();
    followField();
    window()->redraw();
}

void ComboBox::closeList()
{
    m_list.hide();
    window()->redraw();
}

void ComboBox::step(int lines)
{
    const int from = isOpen() ? m_list.value() : lineOfField();
    const int line = std::min(std::max(from + lines, 1), m_list.size());
    m_list.highlight(line);
    take(line);
}

void ComboBox::take(int line)
{
    if (line == 0)
        return;
    m_field.value(m_list.text(line));
    m_field.position(m_field.size(), 0); // selected, so that typing replaces it
}

void ComboBox::followField()
{
    m_textOnEsc = m_field.value();
    m_list.highlight(lineOfField());
}

int ComboBox::lineOfField() const
{
    int line = m_list.size();
    while (line > 0 && std::string_view(m_list.text(line)) != m_field.value())
        --line;
    return line;
}

ComboBox::List::List(ComboBox& owner)
    : Fl_Hold_Browser(owner.x(), owner.y() + owner.h(), owner.w(), 0), m_owner(owner)
{
    box(FL_BORDER_BOX);
    textfont(theme::font);
    textsize(theme::fontSize);
    selection_color(theme::highlight);
    format_char(0);
    has_scrollbar(VERTICAL);
    clear_visible_focus(); // the keyboard stays in the field
    scrollbar.clear_visible_focus();
    hscrollbar.hide(); // or it takes room from the items until the list is first drawn
    hide();
}

void ComboBox::List::fitItems(int maxHeight)
{
    size(w(), std::min(full_height() + Fl::box_dh(box()), maxHeight));
}

void ComboBox::List::highlight(int line)
{
    if (line == 0)
        deselect();
    else
        select(line);
}

int ComboBox::List::lineUnderPointer()
{
    Rect items;
    bbox(items.x, items.y, items.width, items.height);
    if (!visible_r() || !Fl::event_inside(items.x, items.y, items.width, items.height))
        return 0;
    return lineno(find_item(Fl::event_y()));
}

int ComboBox::List::handle(int event)
{
    switch (event) {
    case FL_ENTER:
    case FL_MOVE:
    case FL_PUSH:
        if (!m_owner.trackPointer(event))
            Fl_Hold_Browser::handle(event); // for the scroll bar
        return 1; // even on the border, or FLTK would offer the click to the control beneath
    case FL_DRAG:
    case FL_RELEASE:
        return m_owner.trackPointer(event);
    default:
        break;
    }
    return Fl_Hold_Browser::handle(event);
}

} // namespace display
