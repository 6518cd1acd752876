// The system's conversions between numbers and UTF-16 text.
#pragma once

#include "core/types.h"

// Skips white space, takes one sign and then decimal digits; 0 if there are none. A number beyond
// the range gives the nearer end of it: wrapping would turn it into a small, plausible one.
LONG _wtol(LPCWSTR text);

// The only conversion is "%u", for a DWORD; all else is copied. The buffer must hold the result and
// its terminator. Returns the length without that.
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);
