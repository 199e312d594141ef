/*
 * Turns completed requests into window messages: `notify` posts one to a window that is never
 * shown, and the window procedure marks the object idle and calls its `RunL`. `actives_` lists the
 * objects with a request outstanding and must agree with their `active_` flags. Cancelling waits
 * for the object's own completion and keeps others that arrive meanwhile in `pending_actives_`.
 * Timers use the same window and complete through `notify` too.
 */
#include "foundation/kerno/active_scheduler.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/os/application.h"
#include "foundation/os/fatal_error.h"

namespace {

constexpr std::u16string_view window_class = u"CActiveSchedulerClass";
constexpr UINT completion_message = WM_USER + 5;
constexpr WPARAM window_timer = 1;

// The message carries only the object's address, so the object must live until its completion has
// been taken.
CActive* object_of(WPARAM completion) {
    return from_lparam<CActive>(static_cast<LPARAM>(completion));
}

}  // namespace

CActiveScheduler::CActiveScheduler() {
    const HINSTANCE module = os::Application::instance()->hinstance();
    RegisterClassW({.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                    .lpfnWndProc = window_proc,
                    .hInstance = module,
                    .lpszClassName = window_class});
    window_.reset(CreateWindowExW(0, window_class, u"CActiveScheduler", WS_POPUP, CW_USEDEFAULT, 0,
                                  CW_USEDEFAULT, 0, HWND{}, module));
}

CActiveScheduler::~CActiveScheduler() {
    if (!actives_.empty()) {
        os::fatal_error(u"", u"Some active objects still live while scheduler is terminating");
    }
}

void CActiveScheduler::set_active(CActive& object) {
    if (object.active_) {
        os::fatal_error(u"CActiveScheduler::set_active", u"Object is already active");
    }
    object.active_ = true;
    actives_.push_back(&object);
}

// Posts instead of calling, so `RunL` never runs inside the caller. The object stays active until
// the message is taken.
void CActiveScheduler::notify(CActive& object) {
    if (!object.active_) {
        os::fatal_error(u"CActiveScheduler::notify()", u"Active object is not active");
    }
    PostMessageW(window_.get(), completion_message, static_cast<WPARAM>(to_lparam(&object)), 0);
}

void CActiveScheduler::cancel(CActive& object) {
    object.DoCancel();
    // An outer `cancel` may already have taken this object's completion from the message queue.
    // Waiting for it again would never end.
    if (std::erase(pending_actives_, &object) > 0) {
        set_idle(object);
        return;
    }
    drop_completion(object);
    // If B and C completed before the cancelled A, their `RunL` runs now, B first. Each is popped
    // beforehand, because its `RunL` may call `cancel` and use this same queue.
    while (!pending_actives_.empty()) {
        CActive* const other = pending_actives_.front();
        pending_actives_.pop_front();
        process_actives(other);
    }

    // One of them may have started the object again. What arrives while that is cancelled goes back
    // into the queue, or two objects could keep each other going for ever.
    if (std::ranges::find(actives_, &object) != actives_.end()) {
        object.DoCancel();
        drop_completion(object);
        for (CActive* const other : std::exchange(pending_actives_, {})) {
            notify(*other);
        }
    }
}

LRESULT CActiveScheduler::window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == completion_message) {
        os::Application::instance()->scheduler().process_actives(object_of(wparam));
    } else if (message == WM_TIMER) {
        os::Application::instance()->scheduler().sweep_timers();
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void CActiveScheduler::process_actives(CActive* object) {
    constexpr std::u16string_view where = u"CActiveScheduler::process_actives()";
    // Compares addresses only, so an unknown pointer is caught before it is followed.
    if (std::ranges::find(actives_, object) == actives_.end()) {
        os::fatal_error(where, u"Active object is not in active list");
    }
    if (!object->active_) {
        os::fatal_error(where, u"Active object is not marked active");
    }
    // Must come before `RunL`, which may issue the next request; `set_active` would end the
    // program if the flag were still set.
    set_idle(*object);
    object->RunL();
}

void CActiveScheduler::set_idle(CActive& object) {
    object.active_ = false;
    std::erase(actives_, &object);
}

// Blocks until the object's own completion arrives, so `DoCancel` must have made sure of one.
void CActiveScheduler::drop_completion(CActive& object) {
    std::optional<int> exit_code;
    while (object.active_) {
        MSG message;
        // A quit message gets through the filter. Its code is kept and posted again after the
        // loop, so that the outer message loop still ends.
        if (!GetMessageW(message, window_.get(), completion_message, completion_message)) {
            exit_code = static_cast<int>(message.wParam);
        } else if (CActive* const arrived = object_of(message.wParam); arrived == &object) {
            set_idle(object);
        } else if (arrived->active_) {
            pending_actives_.push_back(arrived);
        } else {
            os::fatal_error(u"CActiveScheduler::cancel",
                            u"Object to be added to pending_actives is not marked as active");
        }
    }
    if (exit_code) {
        PostQuitMessage(*exit_code);
    }
}

void CActiveScheduler::sweep_timers() {
    KillTimer(window_.get(), window_timer);
    const DWORD now = GetTickCount();
    std::optional<int> nearest;
    // One window timer serves all. With 0, 30 and 120 milliseconds remaining, the first is
    // notified, the others are kept, and the timer is set for 30. The list is emptied first so
    // that it can be refilled during the loop.
    for (kerno::Timer::Impl* const timer : std::exchange(timers_, {})) {
        if (const int remaining = timer->remaining(now); remaining > 0) {
            nearest = std::min(nearest.value_or(remaining), remaining);
            timers_.push_back(timer);
        } else {
            notify(*timer);
        }
    }
    if (nearest) {
        SetTimer(window_.get(), window_timer, *nearest);
    }
}
