#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/api/system.h"

// Paths are the device's: they use '\', ignore case, and cannot climb out of its storage. Any
// thread may call. A failure sets the last error.

constexpr HANDLE INVALID_HANDLE_VALUE{~std::uintptr_t{0}};

constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;
constexpr DWORD FILE_SHARE_READ = 1;

constexpr DWORD CREATE_ALWAYS = 2;
constexpr DWORD OPEN_EXISTING = 3;
constexpr DWORD OPEN_ALWAYS = 4;

constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
/// Marks a storage card: a folder in the root whose name begins with "Storage Card".
constexpr DWORD FILE_ATTRIBUTE_TEMPORARY = 0x100;
constexpr DWORD FILE_FLAG_RANDOM_ACCESS = 0x10000000;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

/// `INVALID_HANDLE_VALUE` on failure. A file that is open for writing, in any process, cannot be
/// opened for writing again and is left untouched by the attempt.
HANDLE CreateFileW(std::u16string_view path, DWORD access, DWORD share, DWORD creation,
                   DWORD flags);
bool ReadFile(HANDLE file, void* buffer, DWORD count, DWORD& read);
bool WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD& written);
bool FlushFileBuffers(HANDLE file);

constexpr DWORD FILE_BEGIN = 0;
constexpr DWORD FILE_CURRENT = 1;
constexpr DWORD FILE_END = 2;
constexpr DWORD INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
DWORD SetFilePointer(HANDLE file, LONG distance, DWORD origin);

constexpr DWORD INVALID_FILE_SIZE = 0xFFFFFFFF;
DWORD GetFileSize(HANDLE file);

bool CreateDirectoryW(std::u16string_view path);

/// 100-nanosecond units since 1 January 1601.
struct FILETIME {
    DWORD dwLowDateTime = 0;
    DWORD dwHighDateTime = 0;
};

struct SYSTEMTIME {
    WORD wYear = 0;
    WORD wMonth = 0;
    WORD wDayOfWeek = 0;
    WORD wDay = 0;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

bool FileTimeToLocalFileTime(const FILETIME& utc, FILETIME& local);
bool FileTimeToSystemTime(const FILETIME& time, SYSTEMTIME& parts);

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    DWORD nFileSizeLow = 0;
    std::u16string cFileName;
};

/// The pattern's last component may hold '*' and '?'. Entries come sorted by name.
/// `INVALID_HANDLE_VALUE` when nothing matches.
HANDLE FindFirstFileW(std::u16string_view pattern, WIN32_FIND_DATAW& entry);
bool FindNextFileW(HANDLE search, WIN32_FIND_DATAW& entry);
bool FindClose(HANDLE search);

constexpr int CSIDL_PROGRAMS = 2;
constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_STARTUP = 7;
constexpr int CSIDL_STARTMENU = 11;
constexpr int CSIDL_WINDOWS = 36;
constexpr int CSIDL_PROGRAM_FILES = 38;

/// Names a special folder. It belongs to the shell and needs no release.
struct ITEMIDLIST;

/// Both work without a running device. The path is zero-terminated.
HRESULT SHGetSpecialFolderLocation(int folder, const ITEMIDLIST*& location);
bool SHGetPathFromIDList(const ITEMIDLIST* location, std::span<char16_t> path);
