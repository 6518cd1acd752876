/*
 * Reads a clamped 32-bit number from decimal UTF-16 text, and writes numbers into a caller's
 * buffer by way of a format, each in one pass.
 */
#include "core/wide_text.h"

#include <algorithm>
#include <cstdarg>
#include <limits>
#include <string>

LONG _wtol(LPCWSTR text)
{
    while (*text == u' ' || (*text >= u'\t' && *text <= u'\r'))
        ++text;
    const std::int64_t sign = *text == u'-' ? -1 : 1;
    if (*text == u'-' || *text == u'+')
        ++text;

    std::int64_t value = 0;
    for (; *text >= u'0' && *text <= u'9'; ++text) {
        // Clamping at each digit keeps the 64-bit product from overflowing, however long the text
        // is: 2147483647 followed by a 9 makes 21474836479, which is cut back to 2147483647.
        value = std::clamp<std::int64_t>(value * 10 + sign * (*text - u'0'),
                                         std::numeric_limits<LONG>::min(),
                                         std::numeric_limits<LONG>::max());
    }
    return static_cast<LONG>(value);
}

int wsprintfW(LPWSTR buffer, LPCWSTR format, ...)
{
    std::va_list values;
    va_start(values, format);
    LPWSTR end = buffer;
    while (*format) {
        if (format[0] == u'%' && format[1] == u'u') {
            end = std::ranges::copy(std::to_string(va_arg(values, DWORD)), end).out;
            format += 2;
        } else {
            *end++ = *format++;
        }
    }
    va_end(values);
    *end = u'\0';
    return static_cast<int>(end - buffer);
}
