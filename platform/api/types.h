#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A handle is a number that is never given out twice, so a stale one is recognised: every call
// fails quietly on it, as on the null handle, which is the value-initialised one (`HWND{}`).
enum class HANDLE : std::uintptr_t {};
enum class HINSTANCE : std::uintptr_t {};
enum class HWND : std::uintptr_t {};
enum class HMENU : std::uintptr_t {};
enum class HICON : std::uintptr_t {};
enum class HCURSOR : std::uintptr_t {};
enum class HDC : std::uintptr_t {};
enum class HBITMAP : std::uintptr_t {};

struct POINT {
    int x = 0;
    int y = 0;

    friend bool operator==(const POINT&, const POINT&) = default;
};

/// Right and bottom are exclusive.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};

/// Negative values are failures.
using HRESULT = std::int32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr auto E_NOINTERFACE = static_cast<HRESULT>(0x80004002);
constexpr auto E_FAIL = static_cast<HRESULT>(0x80004005);
constexpr auto E_INVALIDARG = static_cast<HRESULT>(0x80070057);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};

    friend bool operator==(const GUID&, const GUID&) = default;
};

constexpr WORD LOWORD(auto value) { return static_cast<WORD>(value); }
constexpr WORD HIWORD(auto value) { return static_cast<WORD>(static_cast<DWORD>(value) >> 16U); }

constexpr WPARAM MAKEWPARAM(auto low, auto high) {
    return WPARAM{LOWORD(low)} | WPARAM{LOWORD(high)} << 16U;
}
constexpr LPARAM MAKELPARAM(auto low, auto high) {
    return static_cast<LPARAM>(MAKEWPARAM(low, high));
}

/// The two signed halves of a message parameter that carries a point or a size.
constexpr POINT MAKEPOINT(LPARAM value) {
    return {static_cast<std::int16_t>(LOWORD(value)), static_cast<std::int16_t>(HIWORD(value))};
}

template <class T>
LPARAM to_lparam(T* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

template <class T>
T* from_lparam(LPARAM value) {
    return reinterpret_cast<T*>(value);  // NOLINT(performance-no-int-to-ptr)
}
