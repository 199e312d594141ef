/*
 * Checks the order in which the message loop hands out its work, how timers keep their times, and
 * what filters, other threads and destroyed windows do to the queue. Most tests fill the queue
 * first, then let the device wait or settle, and read the order from the window's notes. Others
 * call GetMessageW or PeekMessageW themselves to see what a single call takes.
 */
#include <thread>

#include "platform/windows/window_manager.h"
#include "tests/platform/windows/probe.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using MessageQueue = WindowTest;

TEST_F(MessageQueue, GivesPostedMessagesThenInputThenPaintThenTimers) {
    main.on[WM_TIMER] = [&] {
        // Killing timer 1 succeeds only the first time. When timer 2 fires, the handler returns
        // here, so the work below is queued just once.
        if (!KillTimer(main, 1)) {
            return;
        }
        // The work is queued in the order paint, key, posts, which is not the order expected, so
        // the result can only come from the priorities. Timer 2 is due as early as timer 1, yet
        // comes last.
        InvalidateRect(main, nullptr, false);
        device.display().send(platform::KeyEvent{VK_LEFT});
        PostMessageW(main, WM_USER, 7, 0);
        PostMessageW(main, WM_USER, 8, 0);
    };
    SetTimer(main, 1, 10);
    SetTimer(main, 2, 10);
    device.wait(10ms);
    EXPECT_THAT(main.heard(),
                ElementsAre("timer 1", "user 7", "user 8", "down 37", "paint", "timer 2"));
}

TEST_F(MessageQueue, TimersRepeatAtTheirTimesUntilKilledAndRestartWhenSetAgain) {
    SetTimer(main, 1, 30);
    SetTimer(main, 2, 50);
    // Timer 1 is due at 30, 60 and 90 and timer 2 at 50. The wait stops 1 ms short of timer 2's
    // second time, 100.
    device.wait(99ms);
    EXPECT_THAT(main.heard(), ElementsAre("timer 1", "timer 2", "timer 1", "timer 1"));

    // Setting the timer again at 99 moves its next time from 100 to 149, so 49 ms pass in silence
    // and one more brings it.
    SetTimer(main, 2, 50);
    EXPECT_TRUE(KillTimer(main, 1));
    device.wait(49ms);
    EXPECT_THAT(main.heard(), IsEmpty());
    device.wait(1ms);
    EXPECT_THAT(main.heard(), ElementsAre("timer 2"));
}

TEST_F(MessageQueue, FilteredWaitTakesAnotherThreadsPostsInOrderAndLeavesTheRest) {
    constexpr UINT done = WM_USER + 5;
    constexpr WPARAM count = 500;
    // This message and the key are outside the filter used below. They must stay queued through
    // all 500 filtered waits and come out when the device settles.
    PostMessageW(main, WM_USER, 1, 0);
    device.display().send(platform::KeyEvent{VK_LEFT});
    const std::jthread worker([window = HWND(main)] {
        for (WPARAM i = 0; i < count; ++i) {
            PostMessageW(window, done, i, 0);
        }
    });
    for (WPARAM i = 0; i < count; ++i) {
        MSG message;
        ASSERT_TRUE(GetMessageW(message, main, done, done));
        ASSERT_EQ(message.wParam, i);
    }
    device.settle();
    EXPECT_THAT(main.heard(), ElementsAre("user 1", "down 37"));
}

TEST_F(MessageQueue, QuitComesAfterPostedMessagesAndIsNotTakenByAPeekForOthers) {
    MSG message;
    // Quit is asked for before the post but is given after it. The last GetMessageW returns false
    // with the exit code 3, even though its filter names only WM_USER.
    PostQuitMessage(3);
    PostMessageW(main, WM_USER, 0, 0);
    EXPECT_FALSE(PeekMessageW(message, {}, WM_CHAR, WM_CHAR, PM_REMOVE));
    EXPECT_TRUE(GetMessageW(message, {}, 0, 0));
    EXPECT_FALSE(GetMessageW(message, main, WM_USER, WM_USER));
    EXPECT_EQ(message.wParam, 3U);
}

TEST_F(MessageQueue, DestroyedWindowLosesItsMessagesAndTimersAndItsHandleFailsQuietly) {
    PostMessageW(main, WM_USER, 0, 0);
    SetTimer(main, 1, 10);
    DestroyWindow(main);
    // Drops the notes of the destruction itself, so the final check sees only what came
    // afterwards.
    main.heard();
    device.wait(1s);

    MSG message;
    RECT area;
    EXPECT_FALSE(PeekMessageW(message, {}, WM_USER, WM_USER, PM_REMOVE));
    // A handle that has gone stale and a null one must fail in the same way.
    for (const HWND window : {HWND(main), HWND{}}) {
        EXPECT_FALSE(PostMessageW(window, WM_USER, 0, 0));
        EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
        EXPECT_FALSE(SetTimer(window, 1, 10));
        EXPECT_FALSE(GetWindowRect(window, area));
        EXPECT_FALSE(DestroyWindow(window));
    }
    EXPECT_THAT(main.heard(), IsEmpty());
}

TEST_F(MessageQueue, AnotherThreadCanHaveWorkDoneInTheLoop) {
    bool has_run = false;
    const std::jthread worker(
        [&] { platform::WindowManager::run_on_ui_thread([&] { has_run = true; }); });
    // The worker's function needs this loop to run it. `has_run` is declared before the worker,
    // whose destructor joins, so it outlives the thread that refers to it.
    device.settle_until([&] { return has_run; });
    EXPECT_TRUE(has_run);
}

}  // namespace
}  // namespace test
