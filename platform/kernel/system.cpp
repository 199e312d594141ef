/*
 * Answers calls about the process, its last error and the device it runs as. The device's traits
 * come from the current Kernel, and calls that need them fail without one, whereas GetTickCount
 * falls back to the real clock. The last error is kept for each thread, so threads do not
 * overwrite one another's.
 */
#include "platform/api/system.h"

#include <cstdio>
#include <cstdlib>

#include "platform/kernel/kernel.h"
#include "platform/kernel/kernel_object.h"
#include "platform/kernel/text_buffer.h"
#include "platform/kernel/utf.h"

using namespace platform;

namespace {

thread_local DWORD last_error = ERROR_SUCCESS;

}  // namespace

bool CloseHandle(HANDLE handle) { return close_object<KernelObject>(handle); }

DWORD GetLastError() { return last_error; }

void SetLastError(DWORD error) { last_error = error; }

DWORD GetTickCount() {
    const Kernel* kernel = Kernel::current();
    return static_cast<DWORD>((kernel ? kernel->clock().now() : RealClock().now()).count());
}

void OutputDebugStringW(std::u16string_view line) {
    // The line and its break go out in one write, so that output from another thread does not come
    // between them.
    const std::string bytes = to_utf8(line) + '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
}

// Ends the process at once, without running destructors or exit handlers.
void TerminateProcess(int exit_code) { std::_Exit(exit_code); }

DWORD GetModuleFileNameW(std::span<char16_t> buffer) {
    // A result equal to the buffer's size means that the path was cut: a path of 20 units gives 20
    // without its end in a buffer of 20, and needs 21.
    return static_cast<DWORD>(copy_whole(program_path, buffer) ? program_path.size()
                                                               : buffer.size());
}

bool SystemParametersInfoW(UINT action, std::span<char16_t> buffer) {
    const Kernel* kernel = Kernel::current();
    if (!kernel || action != SPI_GETPLATFORMTYPE) {
        return fail(ERROR_INVALID_PARAMETER, false);
    }
    return copy_whole(kernel->profile().is_smartphone() ? u"SmartPhone" : u"PocketPC", buffer);
}

bool GetVersionExW(OSVERSIONINFOW& version) {
    const Kernel* kernel = Kernel::current();
    if (!kernel) {
        return false;
    }
    // Soft keys came with version 5.
    const bool soft_keys = kernel->profile().has_soft_keys();
    version.dwMajorVersion = soft_keys ? 5 : 4;
    version.dwMinorVersion = soft_keys ? 1 : 20;
    return true;
}
