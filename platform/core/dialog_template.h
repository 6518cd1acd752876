// Turns a stored dialog template into a layout for the display.
#pragma once

#include "core/byte_reader.h"
#include "display/display.h"

#include <optional>

namespace core {

// Reads a DLGTEMPLATE and its DLGITEMTEMPLATEs. Nothing if the data are cut off, or name a control
// that is not a button, an edit field, a static text or a combo box.
std::optional<display::Layout> readDialogTemplate(Bytes data);

} // namespace core
