#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/threads.h"

namespace kerno {

/// The thread that holds it may take it again. Works with `std::scoped_lock`.
class Mutex : Nocopy {
public:
    void lock() { EnterCriticalSection(section_); }
    void unlock() { LeaveCriticalSection(section_); }

private:
    CRITICAL_SECTION section_;
};

/// Starts reset and, once set, stays set until it is reset.
class Event : Nocopy {
public:
    void wait() { WaitForSingleObject(handle_.get(), INFINITE); }
    void set() { EventModify(handle_.get(), EVENT_SET); }
    void reset() { EventModify(handle_.get(), EVENT_RESET); }

private:
    UniqueKernelHandle handle_{CreateEventW()};
};

/// Both return the new value.
inline LONG atomic_increment(LONG* counter) { return InterlockedIncrement(counter); }
inline LONG atomic_decrement(LONG* counter) { return InterlockedDecrement(counter); }

}  // namespace kerno
