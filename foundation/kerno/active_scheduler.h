#pragma once

#include <deque>
#include <vector>

#include "foundation/kerno/active.h"
#include "foundation/kerno/timer.h"
#include "platform/api/windows.h"

/// Runs completions and timers on the UI thread, as messages of a hidden window. The application
/// owns it; every active object must be idle before it goes.
class CActiveScheduler : kerno::Nocopy {
public:
    CActiveScheduler();
    ~CActiveScheduler();

    void set_active(CActive& object);

    /// Posts the object's completion. The only operation that another thread may call.
    void notify(CActive& object);

    /// Waits for the object's completion and drops it. Completions of other objects that arrive
    /// meanwhile run before this returns, and the object is idle then whatever they did.
    void cancel(CActive& object);

private:
    friend class kerno::Timer::Impl;

    static LRESULT window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    void process_actives(CActive* object);
    void set_idle(CActive& object);
    void drop_completion(CActive& object);
    /// Completes the timers that are due and sets the window's timer for the nearest of the rest.
    void sweep_timers();

    std::vector<CActive*> actives_;
    std::deque<CActive*> pending_actives_;
    std::vector<kerno::Timer::Impl*> timers_;
    UniqueWindow window_;
};
