// The window behind display.h: a frame with the controls of a layout, and the keys of a dialog.
#include "display/combo_box.h"
#include "display/controls.h"
#include "display/display.h"
#include "display/frame.h"
#include "display/utf8.h"

#include <FL/Fl.H>

#include <algorithm>
#include <map>
#include <utility>

namespace display {
namespace {

class DialogWindow final : public Window, private Frame {
public:
    DialogWindow(const Layout& layout, Events events) : Frame(layout, std::move(events))
    {
        for (const Control& control : layout.controls) {
            Fl_Widget& focusable = addControl(control);
            if (control.tabStop)
                m_tabStops.push_back(&focusable);
        }
    }

    Size outerSize() const override { return {w(), h()}; }
    void moveTo(int left, int top) override { position(left, top); }
    void setCaptionIcon(const Image& image) override { drawIconInCaption(image); }

    void setDesktopIcon(const Image& image) override
    {
        const Fl_RGB_Image pixels(image.rgba.data(), image.size.width, image.size.height, 4);
        icon(&pixels); // takes a copy
    }

    std::u16string text(int id) const override
    {
        return m_fields.contains(id) ? toUtf16(m_fields.at(id)->value()) : u"";
    }

    void setText(int id, std::u16string_view text) override
    {
        if (m_fields.contains(id))
            m_fields.at(id)->value(toUtf8(text).c_str());
    }

    bool addItem(int id, std::u16string_view text) override
    {
        if (!m_comboBoxes.contains(id))
            return false;
        m_comboBoxes.at(id)->addItem(toUtf8(text));
        return true;
    }

    void startAtFirstTabStop() override
    {
        if (!m_tabStops.empty())
            m_firstFocus = m_tabStops.front();
    }

    void open() override { appear(); }
    void close() override { disappear(); }

private:
    template <typename Widget, typename... Arguments>
    Widget& make(Arguments&&... arguments)
    {
        m_widgets.push_back(std::make_unique<Widget>(std::forward<Arguments>(arguments)...));
        add(*m_widgets.back());
        return static_cast<Widget&>(*m_widgets.back());
    }

    // Returns the widget that takes the focus for the control.
    Fl_Widget& addControl(const Control& control)
    {
        const Rect bounds = placeInside(control.bounds);
        const std::string text = toUtf8(control.text);
        const int id = control.id;
        switch (control.kind) {
        case Control::Kind::button:
            return make<Button>(bounds, text, [this, id] { events().pressed(id); });
        case Control::Kind::field:
            m_fields[id] = &make<Field>(bounds, text, control.scrolls);
            return *m_fields[id];
        case Control::Kind::comboBox:
            m_comboBoxes[id] = &make<ComboBox>(bounds, control);
            m_fields[id] = &m_comboBoxes[id]->field();
            return *m_fields[id];
        case Control::Kind::label:
            break;
        }
        return make<Label>(bounds, text);
    }

    int handle(int event) override
    {
        switch (event) {
        case FL_KEYDOWN: // a key that the focused control had no use for
            handleKey(Fl::event_key());
            return 1;
        case FL_PUSH:
            if (swallowsClick())
                return 1;
            break;
        case FL_FOCUS:
            Frame::handle(event); // returns to the control that had it, if there was one
            if (m_firstFocus)
                std::exchange(m_firstFocus, nullptr)->take_focus();
            return 1;
        default:
            break;
        }
        return Frame::handle(event);
    }

    // The later clicks of a multiple click act only on what the first one hit. That one may have
    // opened or closed a window or a list, and so have put something else under the pointer.
    bool swallowsClick()
    {
        static const Fl_Widget* firstHit = nullptr; // in any window; it may be gone by now
        if (isLaterClick() && widgetUnderPointer() != firstHit) {
            undoActivation();
            return true;
        }
        activateByClick();
        const bool closedList = std::ranges::any_of(
            m_comboBoxes, [](const auto& entry) { return entry.second->swallowsClick(); });
        firstHit = closedList ? nullptr : widgetUnderPointer();
        return closedList;
    }

    const Fl_Widget* widgetUnderPointer() const
    {
        for (int i = children(); i-- > 0;) { // from the front
            if (child(i)->visible() && Fl::event_inside(child(i)))
                return child(i);
        }
        return this;
    }

    void handleKey(int key)
    {
        if (isEnter(key))
            events().accepted();
        else if (key == FL_Escape)
            events().cancelled();
        else if (key == FL_Tab && !m_tabStops.empty())
            nextTabStop(Fl::event_shift()).take_focus();
    }

    Fl_Widget& nextTabStop(bool backwards) const
    {
        auto stop = std::ranges::find(m_tabStops, Fl::focus());
        if (backwards)
            return stop == m_tabStops.begin() ? *m_tabStops.back() : **--stop;
        if (stop == m_tabStops.end() || ++stop == m_tabStops.end())
            return *m_tabStops.front();
        return **stop;
    }

    // Members go before the base, so each widget has left its FLTK group by the time that the
    // group would delete it.
    std::vector<std::unique_ptr<Fl_Widget>> m_widgets;
    std::vector<Fl_Widget*> m_tabStops;
    std::map<int, Field*> m_fields;
    std::map<int, ComboBox*> m_comboBoxes;
    Fl_Widget* m_firstFocus = nullptr;
};

} // namespace

std::unique_ptr<Window> createWindow(const Layout& layout, Events events)
{
    return std::make_unique<DialogWindow>(layout, std::move(events));
}

} // namespace display
