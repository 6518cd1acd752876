// Reads little-endian resource data. A read past the end gives zeros and is remembered, so a parser
// may read a whole structure and ask ok() once.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace core {

using Bytes = std::span<const std::uint8_t>;

class ByteReader {
public:
    explicit ByteReader(Bytes data) : m_data(data) {}

    bool ok() const { return m_ok; }

    Bytes bytes(std::size_t count); // empty if fewer are left
    void skip(std::size_t count) { bytes(count); }
    void alignToDword();

    std::uint16_t word();
    std::uint32_t dword();
    std::u16string text(); // up to its terminator

    // A field that holds either a number or a text.
    struct Name {
        std::optional<std::uint16_t> number;
        std::u16string text;
    };
    Name name();

private:
    Bytes m_data;
    std::size_t m_position = 0;
    bool m_ok = true;
};

} // namespace core
