// An icon: one picture in several sizes.
#pragma once

#include "core/byte_reader.h"
#include "display/display.h"

#include <optional>
#include <vector>

namespace core {

struct Icon {
    std::vector<display::Image> images; // at least one

    const display::Image& nearestTo(int width) const;
};

// Reads a bitmap of 16 colours followed by its mask. Nothing if the data are anything else.
std::optional<display::Image> decodeIconImage(Bytes data);

} // namespace core
