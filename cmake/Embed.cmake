# Writes INPUT.cpp, in which FUNCTION returns the bytes of the file INPUT.
file(READ ${INPUT} hex HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes ${hex})
file(WRITE ${INPUT}.cpp "#include <cstdint>
#include <span>

std::span<const std::uint8_t> ${FUNCTION}()
{
    static constexpr std::uint8_t bytes[] = {${bytes}};
    return bytes;
}
")
