// The label, the push button and the text field.
#pragma once

#include "display/display.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>

#include <functional>
#include <string>

namespace display {

// Draws one line as it stands: FLTK's own labels give '@' and '&' a meaning.
void drawText(const std::string& text, Rect bounds, Fl_Align alignment, Fl_Color colour);

bool isEnter(int key);

class Label final : public Fl_Widget {
public:
    Label(Rect bounds, std::string text);

private:
    void draw() override;

    std::string m_text;
};

class Button final : public Fl_Button {
public:
    Button(Rect bounds, std::string text, std::function<void()> pressed);

private:
    int handle(int event) override;
    void draw() override;

    std::string m_text;
    std::function<void()> m_pressed;
    bool m_keyDown = false;
};

// One line of text. Its callback runs after each edit by the operator.
class Field final : public Fl_Input {
public:
    Field(Rect bounds, const std::string& text, bool scrolls);

private:
    int handle(int event) override;
    void pasteFirstLine();
    void dropOverflow();

    bool m_scrolls;
};

} // namespace display
