// The phone platform's basic types, handles and small structures.
//
// Widths follow the phone's ABI where the program depends on them (DWORD and LONG are 32 bits,
// WCHAR is a UTF-16 unit) and the host's where a value carries a pointer (WPARAM, LPARAM,
// LRESULT, INT_PTR and handles are pointer-sized).
#pragma once

#include <cstddef>
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using INT = int;
using UINT = unsigned int;
using BOOL = int;
using BOOLEAN = BYTE;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using DWORD64 = std::uint64_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using SIZE_T = std::size_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HRESULT = std::int32_t;
using COLORREF = DWORD;
using ATOM = WORD;

using CHAR = char;
using WCHAR = char16_t;
using TCHAR = WCHAR;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;
using LPTSTR = WCHAR*;
using LPCTSTR = const WCHAR*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;
using LPBYTE = BYTE*;
using LPDWORD = DWORD*;
using LPLONG = LONG*;

#ifndef TRUE
// The guards let a host header that has already defined TRUE or FALSE keep its own definition.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#define MAX_PATH 260
#define INFINITE 0xFFFFFFFFu

// A typed handle: a pointer to a distinct incomplete type, so handles of different kinds do
// not convert into each other by accident.
#define ORIVO_DECLARE_HANDLE(name)                                                                           \
    struct name##__;                                                                                         \
    using name = name##__*

using HANDLE = void*;
using HGDIOBJ = void*;
// Each use declares a tag type of its own, here HWND__, that is not defined here, so the handle
// can be passed around but not dereferenced. HANDLE and HGDIOBJ are plain void*: a typed handle
// converts to them implicitly, but the way back needs a cast.
ORIVO_DECLARE_HANDLE(HWND);
ORIVO_DECLARE_HANDLE(HDC);
ORIVO_DECLARE_HANDLE(HBITMAP);
ORIVO_DECLARE_HANDLE(HFONT);
ORIVO_DECLARE_HANDLE(HPEN);
ORIVO_DECLARE_HANDLE(HBRUSH);
ORIVO_DECLARE_HANDLE(HRGN);
ORIVO_DECLARE_HANDLE(HINSTANCE);
ORIVO_DECLARE_HANDLE(HKEY);
ORIVO_DECLARE_HANDLE(HICON);
ORIVO_DECLARE_HANDLE(HMENU);
ORIVO_DECLARE_HANDLE(HIMC);
using HMODULE = HINSTANCE;
using HCURSOR = HICON;

// All bits set, so it differs from null: a test against nullptr does not catch this value.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

// By the platform's convention right and bottom lie just outside the rectangle, so the width is
// right - left and the height bottom - top.
struct RECT
{
    LONG left;
    LONG top;
    LONG right;
    LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct POINT
{
    LONG x;
    LONG y;
};
using LPPOINT = POINT*;

struct SIZE
{
    LONG cx;
    LONG cy;
};
using LPSIZE = SIZE*;

// wDayOfWeek stands between the month and the day, so a positional initialiser has to give it a
// value before wDay.
struct SYSTEMTIME
{
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek;
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};
using LPSYSTEMTIME = SYSTEMTIME*;

// 100-nanosecond intervals since 1 January 1601.
struct FILETIME
{
    // The low half comes first and both halves are unsigned; the full count is (high << 32) | low.
    // The structure is aligned for a DWORD only, so combine the halves by shifting instead of
    // reading it through a 64-bit pointer.
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};
using LPFILETIME = FILETIME*;

// The halves overlay QuadPart, and LowPart matches its low 32 bits only on a little-endian host.
// HighPart is signed because it carries the sign of the whole value.
union LARGE_INTEGER
{
    struct
    {
        DWORD LowPart;
        LONG HighPart;
    } u;
    LONGLONG QuadPart;
};

constexpr WORD LOWORD(std::uintptr_t value)
{
    return static_cast<WORD>(value & 0xFFFF);
}
// Takes bits 16 to 31, also of a 64-bit argument, whose upper half the mask drops: 0x12345678
// gives 0x1234.
constexpr WORD HIWORD(std::uintptr_t value)
{
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr BYTE LOBYTE(std::uintptr_t value)
{
    return static_cast<BYTE>(value & 0xFF);
}
constexpr BYTE HIBYTE(std::uintptr_t value)
{
    return static_cast<BYTE>((value >> 8) & 0xFF);
}
// Both halves are widened to DWORD before the shift, since a WORD would be promoted to signed int
// and a high word from 0x8000 up would run into its sign bit. MAKELONG(0x5678, 0x1234) is
// 0x12345678.
constexpr LONG MAKELONG(WORD low, WORD high)
{
    return static_cast<LONG>(static_cast<DWORD>(low) | (static_cast<DWORD>(high) << 16));
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    // The step through DWORD fills the upper half of a 64-bit LPARAM with zeros. MAKELONG(0,
    // 0x8000) is negative, and converted directly it would spread its sign over those bits.
    return static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}
constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(low, high)));
}

// Red is in the lowest byte and the top byte stays 0: RGB(0x11, 0x22, 0x33) is 0x00332211.
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue)
{
    return static_cast<COLORREF>(red) | (static_cast<COLORREF>(green) << 8) |
           (static_cast<COLORREF>(blue) << 16);
}
constexpr BYTE GetRValue(COLORREF color)
{
    return static_cast<BYTE>(color & 0xFF);
}
constexpr BYTE GetGValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF color)
{
    return static_cast<BYTE>((color >> 16) & 0xFF);
}

// HRESULT values.
#define S_OK (static_cast<HRESULT>(0))
// A success code although it is not S_OK: SUCCEEDED accepts it, while a comparison with S_OK does
// not.
#define S_FALSE (static_cast<HRESULT>(1))
// The failure codes have the top bit set, so as a signed 32-bit HRESULT they are negative, which
// is what SUCCEEDED and FAILED test.
#define E_FAIL (static_cast<HRESULT>(0x80004005u))
#define E_NOTIMPL (static_cast<HRESULT>(0x80004001u))
#define E_NOINTERFACE (static_cast<HRESULT>(0x80004002u))
#define E_POINTER (static_cast<HRESULT>(0x80004003u))
#define E_INVALIDARG (static_cast<HRESULT>(0x80070057u))
#define E_OUTOFMEMORY (static_cast<HRESULT>(0x8007000Eu))
#define E_UNEXPECTED (static_cast<HRESULT>(0x8000FFFFu))
#define RPC_E_CHANGED_MODE (static_cast<HRESULT>(0x80010106u))
constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}
constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}
