#pragma once

#include <span>
#include <string_view>

#include "platform/api/types.h"
#include "platform/api/unique_handle.h"

/// The program's entry, which the platform calls once the device is up.
int WinMain(HINSTANCE instance, HINSTANCE previous, const char16_t* command_line, int show);

/// Closes a file, an event, a mutex or a thread handle. Any thread.
bool CloseHandle(HANDLE handle);
using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NO_MORE_FILES = 18;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_MORE_DATA = 234;
constexpr DWORD ERROR_NO_MORE_ITEMS = 259;

/// The calling thread's last error.
DWORD GetLastError();
void SetLastError(DWORD error);

/// Milliseconds on the device's clock; wraps after 49 days. Any thread, at any time.
DWORD GetTickCount();

/// Writes one line to the desktop's standard error.
void OutputDebugStringW(std::u16string_view line);

/// Ends this process at once: no destructor runs.
[[noreturn]] void TerminateProcess(int exit_code);

/// Copies the program file's device path and returns its length, or the buffer's size if it was
/// cut.
DWORD GetModuleFileNameW(std::span<char16_t> buffer);

constexpr UINT SPI_SETWORKAREA = 47;
constexpr UINT SPI_GETPLATFORMTYPE = 257;

/// `SPI_GETPLATFORMTYPE` gives "SmartPhone" or "PocketPC", zero-terminated.
bool SystemParametersInfoW(UINT action, std::span<char16_t> buffer);

struct OSVERSIONINFOW {
    DWORD dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
};

bool GetVersionExW(OSVERSIONINFOW& version);
