#pragma once

#include <mutex>
#include <string_view>

#include "platform/api/system.h"

// Any thread may call these, and all but the named mutex work without a running device.

using LPTHREAD_START_ROUTINE = DWORD (*)(void* parameter);

/// Null on failure. Closing the handle does not stop the thread.
HANDLE CreateThread(LPTHREAD_START_ROUTINE start, void* parameter);

/// A manual-reset event that starts reset.
HANDLE CreateEventW();

constexpr DWORD EVENT_RESET = 2;
constexpr DWORD EVENT_SET = 3;
bool EventModify(HANDLE event, DWORD action);

/// A mutex shared by the processes of one home, not owned at first; null on failure. It is freed
/// when its owner closes it or dies.
HANDLE CreateMutexW(std::u16string_view name);
bool ReleaseMutex(HANDLE mutex);

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

/// Waits until a thread has ended, an event is set or a mutex is ours. Only `INFINITE` is offered.
DWORD WaitForSingleObject(HANDLE object, DWORD timeout);

struct CRITICAL_SECTION {
    std::recursive_mutex lock;
};

inline void EnterCriticalSection(CRITICAL_SECTION& section) { section.lock.lock(); }
inline void LeaveCriticalSection(CRITICAL_SECTION& section) { section.lock.unlock(); }

/// Both return the new value.
LONG InterlockedIncrement(LONG* counter);
LONG InterlockedDecrement(LONG* counter);
