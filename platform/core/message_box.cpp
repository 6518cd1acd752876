/*
 * Shows a message by laying out a label and a button in code, without a template, and running them
 * as a core::Dialog until the first command.
 */
#include "core/message_box.h"

#include "core/dialog.h"
#include "core/placement.h"

#include <algorithm>

namespace {

display::Layout boxLayout(LPCWSTR text, LPCWSTR caption)
{
    using Kind = display::Control::Kind;

    const core::DialogUnits units;
    const int textWidth = display::textWidth(text);
    const int buttonWidth = units.across(40);
    // The widest of text, caption and button decides, with a margin of 10 units on either side.
    const int width =
        std::max({textWidth, display::textWidth(caption), buttonWidth}) + 2 * units.across(10);
    const auto centred = [&](int ownWidth, int top, int height) {
        // The top and height come in dialog units, but ownWidth is already converted.
        return display::Rect{(width - ownWidth) / 2, units.down(top), ownWidth, units.down(height)};
    };

    return {.caption = caption,
            .size = {width, units.down(43)},
            .staysAbove = true,
            .controls = {{.kind = Kind::label, .bounds = centred(textWidth, 7, 8), .text = text},
                         {.kind = Kind::button,
                          .id = IDOK,
                          .bounds = centred(buttonWidth, 22, 14),
                          .text = u"OK",
                          .tabStop = true}}};
}

} // namespace

int MessageBoxW(HWND /*owner*/, LPCWSTR text, LPCWSTR caption, UINT /*style*/)
{
    core::Dialog box(boxLayout(text, caption), [&box](UINT message, WPARAM) {
        // WM_INITDIALOG arrives here too, and ending on it would keep the box from opening.
        if (message == WM_COMMAND) // OK and Cancel alike
            box.end(IDOK);
        // For WM_INITDIALOG, TRUE makes runModal start the focus at the OK button, the one tab
        // stop.
        return TRUE;
    });
    box.centre();
    return box.runModal();
}
