// A window's dealings with X: who has the keyboard, what lies above what, and which clicks belong
// together. They work the same with a window manager and without one.
#pragma once

#include "display/display.h"

#include <FL/Fl_Double_Window.H>

namespace display {

class TopLevel : public Fl_Double_Window {
public:
    TopLevel(Size size, bool staysAbove);
    ~TopLevel() override;

    // The window on the screen that the others stay above. Null if there is none.
    static TopLevel* mainWindow();

    void appear();
    void disappear();

protected:
    int handle(int event) override;
    void flush() override;

    // To be asked once for each click: does it continue a multiple click, begun in any window?
    static bool isLaterClick();
    // For each click. Without a window manager nobody else would move the keyboard here.
    void activateByClick();
    // For a click that is to have no effect. A window manager has moved the keyboard here already.
    static void undoActivation();

private:
    bool hasKeyboard() const;
    void takeKeyboard();
    void markAsLastUsed();
    void standAlone();
    void listInTaskBar();

    bool m_awaitsKeyboard = false;
};

} // namespace display
