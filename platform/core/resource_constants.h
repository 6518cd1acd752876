// The numbers that a resource script and the code that reads its output agree on. They are macros
// because the resource compiler knows nothing else.
#pragma once

#define RT_ICON 3
#define RT_DIALOG 5
#define RT_GROUP_ICON 14
#define RT_DLGINIT 240

#define WS_POPUP 0x80000000
#define WS_VISIBLE 0x10000000
#define WS_CAPTION 0x00C00000
#define WS_VSCROLL 0x00200000
#define WS_SYSMENU 0x00080000
#define WS_TABSTOP 0x00010000
#define WS_EX_CAPTIONOKBTN 0x80000000
#define WS_EX_APPWINDOW 0x00040000
#define DS_MODALFRAME 0x0080
#define DS_SETFONT 0x0040
#define ES_AUTOHSCROLL 0x0080
#define CBS_DROPDOWN 0x0002
#define CBS_SORT 0x0100

#define IDC_STATIC 0xFFFF

// How a record of RT_DLGINIT asks for CB_ADDSTRING.
#define DLGINIT_CB_ADDSTRING 0x0403

#define VS_VERSION_INFO 1
#define VS_FF_DEBUG 0x1
#define VOS__WINDOWS32 0x4
#define VFT_APP 0x1
