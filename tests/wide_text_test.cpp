/*
 * Checks how _wtol reads a number from the start of a text and how wsprintfW fills in a format,
 * each against exact expected results.
 */
#include "core/wide_text.h"

#include <gtest/gtest.h>

TEST(WideText, ReadsTheNumberThatATextStartsWith)
{
    // 4294967297 is 2^32 + 1, which would wrap to 1; expecting INT32_MAX demands clamping instead.
    const std::pair<std::u16string, LONG> cases[] = {
        {u"", 0},
        {u"abc", 0},
        {u"12abc", 12},
        {u" \t\r\n7", 7},
        {u"+5", 5},
        {u"-10", -10},
        {u"+-5", 0},
        {u"- 5", 0},
        {u"010", 10},
        {u"1.9", 1},
        {u"\u0663", 0},  // an Arabic digit
        {u"4\u0131", 4}, // its low byte is a digit
        {u"2147483647", INT32_MAX},
        {u"-2147483648", INT32_MIN},
        {u"4294967297", INT32_MAX},
        {u"-99999999999999999999999", INT32_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(_wtol(text.c_str()), number) << testing::PrintToString(text);
}

TEST(WideText, FormatsUnsignedNumbersAndCopiesTheRest)
{
    // The filler exposes a missing terminator, since the comparison would then take in the
    // trailing '#' characters.
    std::u16string buffer(30, u'#');
    EXPECT_EQ(wsprintfW(buffer.data(), u"%u, %s%u%", DWORD{0}, DWORD{UINT32_MAX}), 16);
    EXPECT_EQ(buffer.substr(0, buffer.find(u'\0')), u"0, %s4294967295%");
}
