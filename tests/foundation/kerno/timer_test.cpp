/*
 * Checks timers, and the active objects beneath them, on a test device whose clock moves when the
 * test waits. Each alarm adds its letter to a shared journal and then runs its `then` hook, so the
 * journal shows which timers fired and in what order. The later tests cancel or misuse active
 * objects, some of them from another thread.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "foundation/kerno/thread.h"
#include "foundation/kerno/timer.h"
#include "foundation/os/application.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/test_device.h"

namespace kerno {
namespace {

using namespace std::chrono_literals;

class Timers : public testing::Test {
protected:
    struct Alarm : Timer::Listener {
        Alarm(std::string& journal, char initial) : rung(journal), name(initial) {}

        void on_timer(Timer& /*timer*/) override {
            rung += name;
            then();
        }

        std::string& rung;
        char name;
        std::function<void()> then = [] {};
        Timer timer{*this};
    };

    test::TestDevice device;
    os::Application application{HINSTANCE{}, u"Test"};
    std::string rung;
    Alarm a{rung, 'a'};
    Alarm b{rung, 'b'};
    Alarm c{rung, 'c'};
};

TEST_F(Timers, EachFiresOnceAtItsTime) {
    a.timer.start(0.3);
    b.timer.start(0.1);
    c.timer.start(0.2);
    // Starting again replaces the 0.2 second deadline, so c stays silent until 20,000 seconds.
    c.timer.start(20'000);

    device.wait(99ms);
    EXPECT_EQ(rung, "");
    device.wait(1ms);
    EXPECT_EQ(rung, "b");
    device.wait(19'999s);
    EXPECT_EQ(rung, "ba");
    device.wait(1s);
    EXPECT_EQ(rung, "bac");
}

TEST_F(Timers, StoppingADueTimerSilencesItAndRunsThoseBeforeIt) {
    a.timer.start(0);
    b.timer.start(0);
    c.timer.start(0);
    a.then = [&] { b.timer.stop(); };

    // The stop runs what is due ahead of c: a rings and stops b, and c itself is silenced, all
    // before the clock moves.
    c.timer.stop();
    EXPECT_EQ(rung, "a");
    device.wait(1s);
    EXPECT_EQ(rung, "a");
}

TEST_F(Timers, ACancelEndsIdleEvenIfAListenerRestartsItsTimer) {
    // As a is always due again at once, a stop that waited for the queue to empty would not
    // return.
    a.then = [&] {
        a.timer.start(0);
        b.timer.start(1);
    };
    a.timer.start(0);
    b.timer.start(1);

    b.timer.stop();
    EXPECT_FALSE(b.timer.is_running());
    b.timer.start(1);
    // This start cancels the previous one, during which a may ring and start b for 1 second; the 5
    // seconds must still win.
    b.timer.start(5);

    a.then = [] {};
    device.wait(4s);
    EXPECT_EQ(rung.find('b'), std::string::npos);
    device.wait(1s);
    EXPECT_TRUE(rung.ends_with("ab"));
}

/// Is completed by another thread, while a quit message is waiting.
class Slow : public CActive {
public:
    Slow() : CActive(0) {}
    ~Slow() override {
        // Destroying a thread that is still joinable would terminate the program.
        if (worker_.joinable()) {
            worker_.join();
        }
    }

private:
    // The cancel must take the completion itself, so it is a failure for it to arrive here.
    void RunL() override { ADD_FAILURE(); }
    void DoCancel() override {
        PostQuitMessage(7);
        worker_ = std::thread([this] { os::Application::instance()->scheduler().notify(*this); });
    }

    std::thread worker_;
};

TEST_F(Timers, ACancelOutlastsAQuitAndLeavesItPending) {
    // Whether the quit or the completion comes first is a race, so it is run often.
    for (int round = 0; round < 50; ++round) {
        Slow request;
        request.set_active();
        request.cancel();
        ASSERT_FALSE(request.is_active());

        MSG message;
        // GetMessageW returns false for a quit message, whose wParam is the exit code, here 7. The
        // cancel must therefore have put back a quit it met while waiting.
        ASSERT_FALSE(GetMessageW(message, HWND{}, 0, 0));
        EXPECT_EQ(message.wParam, 7U);
    }
}

TEST_F(Timers, MisuseOfAnActiveObjectIsFatal) {
    Slow request;
    EXPECT_FATAL(application.scheduler().notify(request), "Active object is not active");
    EXPECT_FATAL((request.set_active(), request.set_active()), "Object is already active");
    EXPECT_FATAL(Slow().set_active(), "Active object is already active");
}

TEST_F(Timers, AWorkersFatalReportRunsNoMessageLoop) {
    struct Stray : Thread {
        void run() override { os::Application::instance()->scheduler().notify(idle); }
        Slow idle;
    } worker;
    // The timer is due at once, so a message loop run by the fatal report would ring it and abort
    // before the expected message.
    a.then = [] { std::abort(); };

    EXPECT_FATAL((a.timer.start(0), worker.start(), worker.join()), "Active object is not active");
}

}  // namespace
}  // namespace kerno
