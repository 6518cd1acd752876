/*
 * Reads little-endian data through bytes(), which alone moves the position and records a failure.
 */
#include "core/byte_reader.h"

namespace core {

Bytes ByteReader::bytes(std::size_t count)
{
    // Comparing with what is left cannot overflow, as position plus count could. Once false, m_ok
    // stays false, so later reads fail too.
    m_ok = m_ok && count <= m_data.size() - m_position;
    if (!m_ok)
        return {};
    m_position += count;
    return m_data.subspan(m_position - count, count);
}

void ByteReader::alignToDword()
{
    // Position 6 skips 2 bytes. The outer remainder makes position 8 skip none instead of 4.
    skip((4 - m_position % 4) % 4);
}

std::uint16_t ByteReader::word()
{
    const Bytes pair = bytes(2);
    return pair.empty() ? 0 : pair[0] | pair[1] << 8;
}

std::uint32_t ByteReader::dword()
{
    const std::uint32_t low = word();
    const std::uint32_t high = word();
    return low | high << 16;
}

std::u16string ByteReader::text()
{
    std::u16string result;
    while (const char16_t unit = word())
        result += unit;
    return result;
}

ByteReader::Name ByteReader::name()
{
    constexpr char16_t numberFollows = 0xFFFF;
    const char16_t first = word();
    if (first == numberFollows)
        return {word(), {}};
    return {std::nullopt, first == 0 ? u"" : first + text()};
}

} // namespace core
