/*
 * Plays the user of a headless device: an action queues an input event and hands the turn to the
 * program thread, which dispatches until it would sleep, notes when it wants to wake and hands the
 * turn back. Waiting moves a manual clock from one such alarm to the next, so timers need no real
 * time. The threads share their state without locks, which works only because they take turns.
 * Teardown saves the screen of a failed test before it stops the program thread.
 */
#include "tests/support/test_device.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "platform/graphics/rect.h"
#include "platform/host/character_keys.h"
#include "platform/host/device.h"
#include "platform/host/screenshot.h"
#include "platform/windows/input_grab.h"
#include "platform/windows/pointer.h"
#include "tests/support/program_thread.h"
#include "tests/support/temporary_directory.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using platform::Clock;
using platform::KeyEvent;
using platform::PointerEvent;
using platform::WindowManager;
using Action = PointerEvent::Action;

/// What is awaited in real time may come about without waking the device.
constexpr auto poll_interval = 5ms;
constexpr auto patience = 30s;

TestDevice* current_device = nullptr;

// Zero for a key whose code is not its own character, and while Control or Alt is down. Letter
// keys have the codes of capitals, so without Shift 'A' (65) becomes 65 - 65 + 97 = 'a'; digits
// and the blank lie below 'A' and stay as they are.
char16_t character_of(WPARAM key) {
    const auto is_down = [](WPARAM modifier) { return GetKeyState(modifier) < 0; };
    if (key == VK_PACKET || platform::key_for_character(static_cast<char32_t>(key)) != key ||
        is_down(VK_CONTROL) || is_down(VK_MENU)) {
        return 0;
    }
    const bool is_small_letter = key >= 'A' && !is_down(VK_SHIFT);
    return static_cast<char16_t>(is_small_letter ? key - 'A' + 'a' : key);
}

std::filesystem::path failure_screenshot() {
    const testing::TestInfo* const test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr || !test->result()->Failed()) {
        return {};
    }
    std::string name = std::string(test->test_suite_name()) + '.' + test->name() + ".png";
    // Names of parameterised tests contain slashes, which would be taken for folders:
    // "On/Menu.Opens/0" becomes "On-Menu.Opens-0.png".
    std::ranges::replace(name, '/', '-');
    return std::filesystem::path(DEXARO_FAILURE_SCREENS_DIR) / name;
}

}  // namespace

class TestDevice::Impl {
public:
    Impl(const platform::DeviceProfile& profile, const std::filesystem::path& shipped)
        : device_({profile, home.path(), shipped, home.path() / "contacts"}, clock, display) {}

    ~Impl() {
        // Must come first, as the thread's outer loop ends only once it sees this flag.
        is_stopping_ = true;
        if (program) {
            send(platform::CloseEvent{.forced = true});
        }
        for (thread.resume(); !thread.has_finished(); thread.resume()) {
            // One quit message for each turn, since nested message loops may each use one up
            // before the body can return.
            PostQuitMessage(0);
        }
    }

    void send(platform::InputEvent event) {
        display.send(std::move(event));
        thread.resume();
    }

    TemporaryDirectory home;
    platform::ManualClock clock;
    platform::HeadlessDisplay display{[this](platform::Timeout timeout) { idle(timeout); }};
    std::function<void()> program;
    /// When the sleeping program wants to be woken.
    std::optional<Clock::Time> alarm;

private:
    void run_programs() {
        while (!is_stopping_) {
            if (program) {
                program();
                // Cleared only after the program returns, because a program that is not null is
                // what counts as running.
                program = nullptr;
            }
            WindowManager::current()->dispatch_until([this] { return program || is_stopping_; });
        }
    }

    // Called when a message loop has nothing to do, on either thread. The program thread turns its
    // timeout into a point in time, or clears the alarm when it has none, and yields. The test's
    // own thread has nobody to yield to, so it ends a grab, skips the clock ahead or, without a
    // timeout, waits in real time for a wake-up.
    void idle(platform::Timeout timeout) {
        if (thread.is_calling()) {
            alarm = timeout ? std::optional(clock.now() + *timeout) : std::nullopt;
            thread.yield();
        } else if (platform::InputGrab* const grab = WindowManager::current()->innermost_grab()) {
            // The test itself waits, so nobody is left to answer.
            grab->end();
        } else if (timeout) {
            clock.advance(*timeout);
        } else if (!display.sleep_until_woken(patience)) {
            throw std::runtime_error("The test waits for a message that does not come");
        }
    }

    platform::Device device_;
    bool is_stopping_ = false;

public:
    // Declared last, so that all its body uses is built before it and destroyed after it has been
    // joined.
    ProgramThread thread{[this] { run_programs(); }};
};

TestDevice::TestDevice(const platform::DeviceProfile& profile, const std::filesystem::path& shipped)
    : impl_(std::make_unique<Impl>(profile, shipped)) {
    current_device = this;
}

TestDevice::~TestDevice() {
    current_device = nullptr;
    const std::filesystem::path png = failure_screenshot();
    // The program thread still sleeps where the test left it, as the implementation is destroyed
    // only after this body.
    if (!png.empty() && display().screen() != nullptr) {
        std::error_code ignored;
        std::filesystem::create_directories(png.parent_path(), ignored);
        if (platform::save_png(*display().screen(), png)) {
            std::cout << "The screen is saved as " << png.string() << '\n';
        }
    }
}

TestDevice* TestDevice::current() { return current_device; }

const platform::DeviceProfile& TestDevice::profile() const {
    return platform::Kernel::current()->profile();
}

platform::HeadlessDisplay& TestDevice::display() { return impl_->display; }

const std::filesystem::path& TestDevice::home() const { return impl_->home.path(); }

void TestDevice::write_file(const std::filesystem::path& path, std::string_view bytes) {
    impl_->home.write_file(path, bytes);
}

std::string TestDevice::read_file(const std::filesystem::path& path) const {
    return impl_->home.read_file(path);
}

void TestDevice::run(std::function<void()> program) {
    if (is_running()) {
        throw std::logic_error("A program is running already");
    }
    impl_->program = std::move(program);
    // Returns when the program first sleeps or has ended, so it may already be over by then.
    settle();
}

bool TestDevice::is_running() const { return impl_->program != nullptr; }

void TestDevice::settle() { impl_->thread.resume(); }

void TestDevice::settle_until(const std::function<bool()>& done) {
    // Real time, since the device's clock stands still here. When it runs out, the assertion
    // leaves only this function, and the calling test goes on.
    const auto give_up = std::chrono::steady_clock::now() + patience;
    for (settle(); !done(); settle()) {
        ASSERT_LT(std::chrono::steady_clock::now(), give_up) << "What was awaited did not happen";
        display().sleep_until_woken(poll_interval);
    }
}

// Steps to the alarm or the end, whichever is earlier, and lets the program run so that it can set
// its next alarm. With alarms at 0.3 s and then 0.8 s, a wait of one second moves the clock by
// 0.3, 0.5 and 0.2 s.
void TestDevice::wait(Seconds duration) {
    platform::ManualClock& clock = impl_->clock;
    const Clock::Time end = clock.now() + std::chrono::round<Clock::Time>(duration);
    for (settle(); clock.now() < end; settle()) {
        clock.advance(std::min(impl_->alarm.value_or(end), end) - clock.now());
    }
}

void TestDevice::key_down(WPARAM key) { impl_->send(KeyEvent{key, true, character_of(key)}); }

void TestDevice::key_up(WPARAM key) { impl_->send(KeyEvent{key, false}); }

void TestDevice::press(WPARAM key) {
    key_down(key);
    key_up(key);
}

void TestDevice::press(WPARAM modifier, WPARAM key) {
    // Goes first, because the character of the second key depends on the modifiers that are down.
    key_down(modifier);
    press(key);
    key_up(modifier);
}

void TestDevice::hold(WPARAM key, Seconds duration) {
    key_down(key);
    wait(duration);
    key_up(key);
}

void TestDevice::type(std::u16string_view text) {
    for (const char16_t character : text) {
        const WPARAM key = platform::key_for_character(character);
        // Sends the character as given instead of deriving it from the key, so capitals need no
        // Shift.
        impl_->send(KeyEvent{key, true, character});
        key_up(key);
    }
}

void TestDevice::pointer_down(POINT point) { impl_->send(PointerEvent{Action::Press, point}); }

void TestDevice::pointer_move(POINT point) { impl_->send(PointerEvent{Action::Move, point}); }

void TestDevice::pointer_up(POINT point) { impl_->send(PointerEvent{Action::Release, point}); }

void TestDevice::tap(POINT point) {
    pointer_down(point);
    pointer_up(point);
}

void TestDevice::double_tap(POINT point) {
    tap(point);
    impl_->send(PointerEvent{Action::SecondPress, point});
    pointer_up(point);
}

void TestDevice::tap_and_hold(POINT point) {
    pointer_down(point);
    wait(platform::Pointer::hold_time);
    pointer_up(point);
}

void TestDevice::drag(POINT from, POINT to) {
    pointer_down(from);
    pointer_move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    pointer_move(to);
    pointer_up(to);
}

void TestDevice::close_window() { impl_->send(platform::CloseEvent{}); }

void TestDevice::terminate() { impl_->send(platform::CloseEvent{.forced = true}); }

// Settles first, so that queued work is done before the screen is read. CLR_INVALID stands for no
// screen or a point outside it. A pixel has red in its third byte and a COLORREF in its lowest, so
// 0xFF8000 comes back as 0x0080FF.
COLORREF TestDevice::pixel(POINT point) {
    settle();
    const platform::Surface* const screen = display().screen();
    if (screen == nullptr || !platform::contains(screen->bounds(), point)) {
        return CLR_INVALID;
    }
    const platform::Pixel pixel = screen->row(point.y)[point.x];
    return RGB(static_cast<BYTE>(pixel >> 16U), static_cast<BYTE>(pixel >> 8U),
               static_cast<BYTE>(pixel));
}

std::u16string TestDevice::clipboard() const {
    return impl_->display.clipboard_text().value_or(u"");
}

void TestDevice::set_clipboard(std::u16string_view text) { display().set_clipboard_text(text); }

}  // namespace test
