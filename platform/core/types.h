// The system's basic types and numbers, as wide on every host as they are on the device.
#pragma once

#include <cstdint>

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = std::uint32_t;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
#define TEXT(literal) u##literal

// The handles own nothing.
namespace core {
class Dialog;
class Module;
struct Icon;
} // namespace core
using HWND = core::Dialog*;
using HINSTANCE = core::Module*;
using HICON = const core::Icon*;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr UINT WM_SETICON = 0x0080;    // wParam: TRUE for the large icon; lParam: the HICON
constexpr UINT WM_INITDIALOG = 0x0110; // answer TRUE to have the first tab stop focused
constexpr UINT WM_COMMAND = 0x0111;    // wParam: notification code << 16 | identifier
constexpr UINT CB_ADDSTRING = 0x0143;

constexpr UINT BN_CLICKED = 0;
constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
