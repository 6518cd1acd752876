// The font and the colours that every window and control shares.
#pragma once

#include <FL/Enumerations.H>

namespace display::theme {

constexpr const char* fontName = " DejaVu Sans"; // FLTK reads the first character as the weight
constexpr Fl_Font font = FL_HELVETICA; // the entry of FLTK's table that is given that name
constexpr Fl_Fontsize fontSize = 14;   // dialog units grow with it

// 0xRRGGBB00
constexpr Fl_Color highlight = 0x0A246A00;
constexpr Fl_Color inactiveCaption = 0x70707000;

} // namespace display::theme
