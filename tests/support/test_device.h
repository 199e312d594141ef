#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/api/gdi.h"
#include "platform/api/input.h"
#include "platform/host/headless_display.h"
#include "platform/kernel/device_profile.h"

namespace test {

using Seconds = std::chrono::duration<double>;

inline constexpr platform::DeviceProfile smartphone{platform::DeviceKind::Smartphone, 240, 320};
inline constexpr platform::DeviceProfile pocket_pc{platform::DeviceKind::PocketPc, 240, 320};
inline constexpr platform::DeviceProfile pocket_pc_soft_keys{platform::DeviceKind::PocketPcSoftKeys,
                                                             240, 320};

/// A whole device on the headless display, with a fresh home and a clock that only the test moves.
///
/// The program runs on a thread of its own, in strict turns with the test: every action returns
/// once the program is asleep in a message loop again, however deeply nested. So a test reads top
/// to bottom through menus and modal screens, and may touch the program's objects between actions.
/// A menu or message box that the test's own thread opens is dismissed at once: use `run`.
class TestDevice {
public:
    /// `shipped` is the folder seen beneath the program's folder; none by default.
    explicit TestDevice(const platform::DeviceProfile& profile = smartphone,
                        const std::filesystem::path& shipped = {});
    /// Ends a program that still runs, as SIGTERM would. If the test has failed, the screen is
    /// saved in the build folder's "tests/failures".
    ~TestDevice();

    /// Null while there is none.
    static TestDevice* current();

    const platform::DeviceProfile& profile() const;

    /// The desktop's side: raw input, the frames and the clipboard.
    platform::HeadlessDisplay& display();

    /// The device's `\`. Contacts are in "contacts" and the program's folder is "program".
    const std::filesystem::path& home() const;
    /// Both take a path below the home; writing creates the folders.
    void write_file(const std::filesystem::path& path, std::string_view bytes);
    std::string read_file(const std::filesystem::path& path) const;

    /// Starts something that blocks in a message loop. While nothing runs, a plain loop dispatches.
    void run(std::function<void()> program);
    bool is_running() const;
    /// Lets the program handle all that is queued. Every action below ends with this.
    void settle();
    /// Lets the program work, waking for what other threads and processes send, until `done`.
    void settle_until(const std::function<bool()>& done);
    /// Moves the clock, firing each timer at its time.
    void wait(Seconds duration);

    /// Keys are virtual keys; a letter, a digit or the blank brings its character with it.
    void key_down(WPARAM key);
    void key_up(WPARAM key);
    void press(WPARAM key);
    void press(WPARAM modifier, WPARAM key);
    void hold(WPARAM key, Seconds duration);
    void type(std::u16string_view text);

    /// Points are on the screen.
    void pointer_down(POINT point);
    void pointer_move(POINT point);
    void pointer_up(POINT point);
    void tap(POINT point);
    void double_tap(POINT point);
    void tap_and_hold(POINT point);
    void drag(POINT from, POINT to);

    /// The close button of the desktop's window, and SIGTERM.
    void close_window();
    void terminate();

    COLORREF pixel(POINT point);

    /// The desktop's side of the clipboard.
    std::u16string clipboard() const;
    void set_clipboard(std::u16string_view text);

    std::u16string title() const;
    /// The captions on the bar that shows: the two soft keys, or a toolbar's buttons.
    std::vector<std::u16string> soft_keys() const;
    /// Taps the bar's button with that caption.
    void tap_soft_key(std::u16string_view caption);
    /// Taps the title bar's Done button, which must show.
    void tap_done();

    /// The innermost open menu, empty when none is open. A separator is "-"; a checked item begins
    /// with "* ", a greyed one stands in brackets, and one with a submenu ends in " >".
    std::vector<std::u16string> menu() const;
    /// Walks the open menu by keyboard through these captions and chooses the last.
    void choose(std::initializer_list<std::u16string_view> captions);

    std::optional<std::u16string> message_box() const;
    std::optional<std::u16string> notice() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace test
