// Between the UTF-16 of the layers above and the UTF-8 of FLTK.
#pragma once

#include <string>
#include <string_view>

namespace display {

// Half a surrogate pair becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

// A byte that is not part of a UTF-8 sequence is taken as a Western character.
std::u16string toUtf16(std::string_view text);

} // namespace display
