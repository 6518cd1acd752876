/*
 * Turns stored 16-colour icon images into RGBA pixels, and picks the image whose width is closest
 * to a wanted one. An image is a header, a palette, the colour rows and then the mask rows, and
 * decoding takes them in that order.
 */
#include "core/icon.h"

#include <algorithm>
#include <cstdlib>

namespace core {
namespace {

// Rows are padded to 32 bits.
std::size_t rowSize(std::size_t bits)
{
    // A row of 33 bits needs two 32-bit units, so 8 bytes.
    return (bits + 31) / 32 * 4;
}

} // namespace

const display::Image& Icon::nearestTo(int width) const
{
    // On a tie the earlier image wins: for 32, a 16 stored before a 48 is chosen.
    return *std::ranges::min_element(images, {}, [width](const display::Image& image) {
        return std::abs(image.size.width - width);
    });
}

std::optional<display::Image> decodeIconImage(Bytes data)
{
    constexpr std::size_t maxSide = 256;
    constexpr std::size_t paletteEntrySize = 4; // blue, green, red, unused

    ByteReader reader(data);
    reader.skip(4); // the header's size
    const std::size_t width = reader.dword();
    const std::size_t height = reader.dword() / 2; // the header counts the mask's rows too
    reader.skip(2);                                // planes
    const int bitsPerPixel = reader.word();
    reader.skip(24); // compression, size, resolution, colour counts
    // Data too short for the header read as zeros and fail here. The limits also keep the size
    // products below small.
    if (bitsPerPixel != 4 || width == 0 || width > maxSide || height == 0 || height > maxSide)
        return std::nullopt;

    const Bytes palette = reader.bytes(16 * paletteEntrySize);
    const Bytes colours = reader.bytes(rowSize(width * 4) * height);
    const Bytes mask = reader.bytes(rowSize(width) * height);
    if (!reader.ok())
        return std::nullopt;

    display::Image image{{static_cast<int>(width), static_cast<int>(height)}, {}};
    for (std::size_t row = height; row-- > 0;) { // stored from the bottom up
        for (std::size_t x = 0; x < width; ++x) {
            // Two pixels share a byte, the left one in the high half: x = 5 is the low half of
            // byte 2.
            const unsigned pair = colours[row * rowSize(width * 4) + x / 2];
            const Bytes bgr = palette.subspan((x % 2 ? pair & 0xF : pair >> 4) * paletteEntrySize);
            // The shift binds before the &: x = 10 tests bit 0x20 of byte 1. A set bit means
            // transparent.
            const bool transparent = mask[row * rowSize(width) + x / 8] & 0x80 >> x % 8;
            const std::uint8_t alpha = transparent ? 0 : 255;
            image.rgba.insert(image.rgba.end(), {bgr[2], bgr[1], bgr[0], alpha});
        }
    }
    return image;
}

} // namespace core
