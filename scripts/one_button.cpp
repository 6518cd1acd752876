// The yardstick of scripts/bench: about the least that an FLTK program can be.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

int main()
{
    Fl_Window window(200, 100);
    Fl_Button button(50, 35, 100, 30, "Button");
    window.end();
    window.show();
    return Fl::run();
}
