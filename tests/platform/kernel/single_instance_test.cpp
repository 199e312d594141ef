/*
 * Starts the program several times on one home, in this process and in children, and checks that a
 * later one hands its command line to the earlier. The order of a start is find_running_instance,
 * open_windows, finish_startup and then, for the one that stays, await_command_line. Parent and
 * child signal each other over a line, so each step happens at a known point of the other's
 * start-up.
 */
#include <gmock/gmock.h>

#include "foundation/os/application.h"
#include "foundation/os/log.h"
#include "platform/host/device.h"
#include "platform/host/headless_display.h"
#include "platform/kernel/folder_entries.h"
#include "platform/kernel/instances/instance_folder.h"
#include "tests/support/child_process.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_directory.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;

/// The program's start-up, step by step, on a device whose home other processes share.
class Program {
public:
    // The received text is shared by the whole process, so a new program clears what an earlier
    // one left.
    explicit Program(const fs::path& home) : device_({.home = home}, clock_, display_) {
        received.reset();
    }

    void open_windows() {
        RegisterClassW({.lpfnWndProc = procedure, .lpszClassName = application.class_name()});
        main_window = open_window(HWND{});
        // A second window of the same class, owned by the main one, shows whether the command line
        // goes to the right window.
        open_window(main_window);
    }

    // Keeps handling messages until the window procedure has stored a command line; the display's
    // wait throws if none comes in time.
    void await_command_line() {
        platform::WindowManager::current()->dispatch_until([] { return received.has_value(); });
    }

    std::optional<pid_t> silent_instance() const { return device_.silent_instance(); }

private:
    HWND open_window(HWND owner) const {
        return CreateWindowExW(0, application.class_name(), u"", WS_POPUP, 0, 0, 10, 10, owner,
                               application.hinstance());
    }

    static LRESULT procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_COPYDATA) {
            const auto& data = *from_lparam<const COPYDATASTRUCT>(lparam);
            const auto* text = static_cast<const char16_t*>(data.lpData);
            // Copied because the sender's data is valid only during the message. cbData counts
            // bytes: the 8 characters of "find Zoë" are 16 bytes, with no null at the end.
            received = {window, {text, text + data.cbData / sizeof(char16_t)}};
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }

    platform::RealClock clock_;
    // Called when there is nothing to do. Throwing after a minute turns a wait that would never
    // end into a failure. The function holds this, so a Program must stay where it was built.
    platform::HeadlessDisplay display_{[this](platform::Timeout) {
        if (!display_.sleep_until_woken(60s)) {
            throw std::runtime_error("No other instance has called");
        }
    }};
    // Comes after the clock and the display that it refers to, so they are built before it and
    // destroyed after it.
    platform::Device device_;

public:
    os::Application application{platform::program_instance, u"Test"};
    HWND main_window{};
    // Static because the window procedure is called without a Program to store it in.
    static inline std::optional<std::pair<HWND, std::u16string>> received;
};

class SingleInstance : public testing::Test {
protected:
    test::TemporaryDirectory desktop;
    /// Far longer than a socket's address may be.
    const fs::path home = desktop.path() / std::string(200, 'h');
};

TEST_F(SingleInstance, OneStartedDuringAnothersStartUpWaitsHandsOverAndLeavesTheLogAlone) {
    // Turns the log on for both processes, as they read the same registry.
    desktop.write_file(home / "registry.ini", "[HKEY_CURRENT_USER\\Software\\Orva]\nLog=dword:1\n");
    ChildProcess second([&](const ChildProcess::Line& line) {
        // Waits until the first has claimed the home; otherwise either could become the running
        // instance.
        line.await_signal();
        Program program(home);
        os::log() << "second\n";
        line.signal();
        // Must wait inside the call until the first has finished its start-up, and must not take
        // that wait for silence.
        return program.application.find_running_instance(u"find Zoë") && !program.silent_instance();
    });
    Program first(home);
    ASSERT_FALSE(first.application.find_running_instance(u""));
    os::log() << "before\n";

    second.line().signal();
    second.line().await_signal();
    // Only once the second is waiting may the first go on, or the test could pass without the two
    // ever overlapping.
    second.await_blocked();
    first.open_windows();
    first.application.finish_startup();
    first.await_command_line();

    EXPECT_EQ(Program::received, std::pair(first.main_window, std::u16string(u"find Zoë")));
    EXPECT_TRUE(second.succeeded());
    os::log() << "after\n";
    // The second's line must be missing, and "before" must still be there: starting a second
    // program neither adds to the first one's log nor empties it.
    EXPECT_EQ(test::logged_text(), "before\nafter\n");
}

TEST_F(SingleInstance, OneThatIsStoppedIsNamedAndGetsTheCommandLineOnceItGoesOn) {
    ChildProcess first([&](const ChildProcess::Line& line) {
        Program program(home);
        program.application.find_running_instance(u"");
        program.open_windows();
        program.application.finish_startup();
        // Signals only after the start-up is complete, so that the stop hits a running instance
        // rather than one still starting.
        line.signal();
        program.await_command_line();
        return Program::received == std::pair(program.main_window, std::u16string(u"find Zoë"));
    });
    first.line().await_signal();
    first.stop();
    Program second(home);

    // Finds the first although it cannot answer, so the second still gives way. The text waits
    // with the stopped process, which checks it after resume.
    EXPECT_TRUE(second.application.find_running_instance(u"find Zoë"));
    EXPECT_EQ(second.silent_instance(), first.id());

    first.resume();
    EXPECT_TRUE(first.succeeded());
}

TEST_F(SingleInstance, OneThatDiesDuringItsStartUpLeavesNothingInTheWay) {
    ChildProcess doomed([&](const ChildProcess::Line& line) {
        Program program(home);
        program.application.find_running_instance(u"");
        program.open_windows();
        // Comes before finish_startup on purpose: the process is killed with its windows open and
        // its start-up still unfinished.
        line.signal();
        return line.await_signal();
    });
    doomed.line().await_signal();
    doomed.kill();

    // A claim left by the dead process would make this start wait or find an instance that is no
    // longer there.
    EXPECT_FALSE(Program(home).application.find_running_instance(u""));

    const auto folder = platform::open_instance_folder(home);
    // The temporary Program above has already been destroyed, so a socket found here would be a
    // leftover of it or of the killed process.
    for (const auto& entry : platform::entries_of(platform::short_path_of(folder))) {
        EXPECT_FALSE(entry.is_socket()) << entry;
    }
}

}  // namespace
