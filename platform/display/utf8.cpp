/*
 * Converts text between the two encodings, one code point at a time towards UTF-8 and through
 * FLTK's own decoder the other way.
 */
#include "display/utf8.h"

#include <FL/fl_utf8.h>

#include <array>
#include <vector>

namespace display {
namespace {

bool isLead(unsigned unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrail(unsigned unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string toUtf8(std::u16string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned code = text[i];
        // A valid pair takes two units: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        // At the end of the text a lead has no partner and falls to the next branch.
        if (isLead(code) && i + 1 < text.size() && isTrail(text[i + 1]))
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        else if (isLead(code) || isTrail(code))
            code = 0xFFFD;

        std::array<char, 4> bytes{};
        result.append(bytes.data(), fl_utf8encode(code, bytes.data()));
    }
    return result;
}

std::u16string toUtf16(std::string_view text)
{
    // No text has more units than bytes; FLTK adds a terminator.
    std::vector<unsigned short> units(text.size() + 1);
    const unsigned count = fl_utf8toUtf16(text.data(), text.size(), units.data(), units.size());
    return {units.begin(), units.begin() + count};
}

} // namespace display
