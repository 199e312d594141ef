/*
 * Converts between Unix time, device file times and calendar parts by way of a single 64-bit tick
 * count. The C library does the calendar work in whole seconds, so fractions are taken from the
 * ticks.
 */
#include "platform/kernel/file_time.h"

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t nanoseconds_per_tick = 100;
constexpr std::uint64_t ticks_per_millisecond = 10'000;
constexpr std::uint64_t ticks_per_second = 1000 * ticks_per_millisecond;
// 369 years with 89 leap days are 134,774 days of 86,400 seconds.
constexpr std::time_t seconds_from_1601_to_1970 = 11'644'473'600;

std::uint64_t ticks_of(const FILETIME& time) {
    return std::uint64_t{time.dwHighDateTime} << 32U | time.dwLowDateTime;
}

FILETIME from_ticks(std::uint64_t ticks) {
    return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32U)};
}

std::time_t unix_seconds(const FILETIME& time) {
    return static_cast<std::time_t>(ticks_of(time) / ticks_per_second) - seconds_from_1601_to_1970;
}

}  // namespace

FILETIME platform::to_file_time(const std::timespec& time) {
    // A time before 1970 wraps in unsigned arithmetic and the sum wraps it back: -1 gives
    // 11,644,473,599.
    const auto seconds = static_cast<std::uint64_t>(time.tv_sec) + seconds_from_1601_to_1970;
    return from_ticks(seconds * ticks_per_second + time.tv_nsec / nanoseconds_per_tick);
}

bool FileTimeToLocalFileTime(const FILETIME& utc, FILETIME& local) {
    const std::time_t seconds = unix_seconds(utc);
    std::tm parts{};
    if (::localtime_r(&seconds, &parts) == nullptr) {
        return false;
    }
    // The offset is the one in force at that moment, summer time included. West of Greenwich it is
    // negative, and the unsigned sum then wraps into a subtraction.
    local = from_ticks(ticks_of(utc) + parts.tm_gmtoff * ticks_per_second);
    return true;
}

bool FileTimeToSystemTime(const FILETIME& time, SYSTEMTIME& parts) {
    const std::time_t seconds = unix_seconds(time);
    std::tm calendar{};
    if (ticks_of(time) > std::numeric_limits<std::int64_t>::max() ||
        ::gmtime_r(&seconds, &calendar) == nullptr) {
        return false;
    }
    // The C library counts years from 1900 and months from 0. For the milliseconds, 12,340,000
    // ticks leave 2,340,000 beyond the whole second, which is 234.
    parts = {.wYear = LOWORD(calendar.tm_year + 1900),
             .wMonth = LOWORD(calendar.tm_mon + 1),
             .wDayOfWeek = LOWORD(calendar.tm_wday),
             .wDay = LOWORD(calendar.tm_mday),
             .wHour = LOWORD(calendar.tm_hour),
             .wMinute = LOWORD(calendar.tm_min),
             .wSecond = LOWORD(calendar.tm_sec),
             .wMilliseconds = LOWORD(ticks_of(time) % ticks_per_second / ticks_per_millisecond)};
    return true;
}
