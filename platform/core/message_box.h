// The system's message box.
#pragma once

#include "core/types.h"

constexpr UINT MB_OK = 0;

// Shows one line of text and an OK button, and returns IDOK once the box is dismissed. The only
// kind is MB_OK without an owner: the other windows stay alive, and their commands run from within
// this call.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style);
