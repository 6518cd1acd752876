/*
 * Parses a dialog template from front to back: the header, the menu, class and caption, an
 * optional font, then one record for each control. Fields without a use must still be read,
 * because each read starts where the last one stopped. Bounds are converted from dialog units as
 * they are read.
 */
#include "core/dialog_template.h"

#include "core/placement.h"
#include "core/resource_constants.h"

#include <utility>

namespace core {
namespace {

using Kind = display::Control::Kind;

enum ClassCode { buttonClass = 0x80, editClass = 0x81, staticClass = 0x82, comboBoxClass = 0x85 };

// In dialog units. A template gives only the height with the list open.
constexpr int closedComboBoxHeight = 14;

display::Rect readBounds(ByteReader& reader, const DialogUnits& units)
{
    const auto next = [&reader] { return static_cast<std::int16_t>(reader.word()); };
    // Braces evaluate their items from left to right, which keeps the four reads in stored order.
    // The cast in next() lets a position be negative.
    return {units.across(next()), units.down(next()), units.across(next()), units.down(next())};
}

std::optional<display::Control> readControl(ByteReader& reader, const DialogUnits& units)
{
    display::Control control;
    // Each control record starts on a 4-byte boundary, counted from the start of the template.
    reader.alignToDword();
    const std::uint32_t style = reader.dword();
    reader.skip(4); // extended style
    control.bounds = readBounds(reader, units);
    control.id = reader.word();
    // A class given by name has no number. It becomes 0, which the switch rejects.
    const int classCode = reader.name().number.value_or(0);
    control.text = reader.name().text;
    reader.skip(reader.word()); // creation data
    control.tabStop = style & WS_TABSTOP;

    switch (classCode) {
    case buttonClass:
        control.kind = Kind::button;
        return control;
    case editClass:
        control.kind = Kind::field;
        control.scrolls = style & ES_AUTOHSCROLL;
        return control;
    case staticClass:
        control.kind = Kind::label;
        return control;
    case comboBoxClass:
        control.kind = Kind::comboBox;
        control.sorted = style & CBS_SORT;
        // The stored height covers box and open list together: of 100 units, 14 stay with the box
        // and the rest go to the list. This must come before the bounds shrink.
        control.listHeight = control.bounds.height - units.down(closedComboBoxHeight);
        control.bounds.height -= control.listHeight;
        return control;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<display::Layout> readDialogTemplate(Bytes data)
{
    const DialogUnits units;
    ByteReader reader(data);
    const std::uint32_t style = reader.dword();
    const std::uint32_t extendedStyle = reader.dword();
    const int controlCount = reader.word();
    const display::Rect bounds = readBounds(reader, units);
    reader.name(); // menu
    reader.name(); // window class

    display::Layout layout;
    layout.caption = reader.text();
    layout.size = {bounds.width, bounds.height};
    layout.okButton = extendedStyle & WS_EX_CAPTIONOKBTN;
    layout.closeBox = style & WS_SYSMENU;
    if (style & DS_SETFONT) { // passed over: the display has one font
        reader.word();
        reader.text();
    }

    for (int i = 0; i < controlCount; ++i) {
        // Past the end of the data the class reads as 0, so a count that is too high stops at the
        // first absent control.
        auto control = readControl(reader, units);
        if (!control)
            return std::nullopt;
        layout.controls.push_back(std::move(*control));
    }
    // Catches data that end within the header or within the last control's text or creation data.
    if (!reader.ok())
        return std::nullopt;
    return layout;
}

} // namespace core
