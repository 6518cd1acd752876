// A field with an arrow that opens a list of items.
//
// The list is a widget inside the same window, because the pop-up menus of FLTK 1.3.8 crash on
// some keys (FLTK issues 381 and 1155).
#pragma once

#include "display/controls.h"

#include <FL/Fl_Group.H>
#include <FL/Fl_Hold_Browser.H>

#include <string>

namespace display {

class ComboBox final : public Fl_Group {
public:
    ComboBox(Rect bounds, const Control& control);

    Field& field() { return m_field; }
    void addItem(const std::string& text);

    // For the window to ask first on each click; true if no control is to get it. A click beside
    // the open list only closes that.
    bool swallowsClick();

private:
    class List final : public Fl_Hold_Browser {
    public:
        explicit List(ComboBox& owner);

        void fitItems(int maxHeight);
        void highlight(int line);
        int lineUnderPointer();

    private:
        int handle(int event) override;

        ComboBox& m_owner;
    };

    int handle(int event) override;
    void draw() override;

    bool handleKey();
    bool trackPointer(int event);
    bool isOpen() const { return m_list.visible_r(); }
    void toggleList();
    void closeList();
    void step(int lines);
    void take(int line);
    void followField();
    int lineOfField() const;

    Field m_field;
    List m_list; // its lines count from 1; 0 is none
    int m_listHeight;
    bool m_sorted;
    std::string m_textOnEsc; // the field before the operator stepped through the open list
};

} // namespace display
