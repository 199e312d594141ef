#pragma once

#include <span>
#include <string_view>

#include "platform/api/system.h"

// Any thread may call. Reads are cheap and never log, and opening a key takes in any outside edit
// of the registry's file. Names ignore case. Results are the `ERROR_` codes.

enum class HKEY : std::uintptr_t {};

constexpr HKEY HKEY_CLASSES_ROOT{0x80000000};
constexpr HKEY HKEY_CURRENT_USER{0x80000001};
constexpr HKEY HKEY_LOCAL_MACHINE{0x80000002};
constexpr HKEY HKEY_USERS{0x80000003};

constexpr DWORD KEY_ENUMERATE_SUB_KEYS = 8;
constexpr DWORD KEY_READ = 0x20019;
constexpr DWORD KEY_ALL_ACCESS = 0xF003F;

constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_DWORD = 4;

/// Opens the key, creating it when it is missing.
DWORD RegCreateKeyExW(HKEY root, std::u16string_view sub_key, DWORD access, HKEY& key);
DWORD RegOpenKeyExW(HKEY root, std::u16string_view sub_key, DWORD access, HKEY& key);
bool RegCloseKey(HKEY key);
using UniqueKey = UniqueHandle<HKEY, RegCloseKey>;

/// `size` is the buffer's size in bytes going in and the value's coming out, also with
/// `ERROR_MORE_DATA`. A string counts its terminating zero. The empty name is the default value.
DWORD RegQueryValueExW(HKEY key, std::u16string_view name, DWORD& type, void* data, DWORD& size);
DWORD RegSetValueExW(HKEY key, std::u16string_view name, DWORD type, const void* data, DWORD size);

/// Copies the name of a sub-key with a terminating zero; `length` does not count the zero.
DWORD RegEnumKeyExW(HKEY key, DWORD index, std::span<char16_t> name, DWORD& length);
