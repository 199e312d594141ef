#pragma once

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "tests/support/test_device.h"

namespace test {

/// Random use of a running program, one action at a time: keys that overlap, holds, taps, drags,
/// menus, the clock, and closing. The same seed does the same things to the same program.
class Monkey {
public:
    Monkey(TestDevice& device, unsigned seed);

    /// Does one random thing to the running program, and tells what.
    std::string act();
    /// Whether the last action pressed or released the action key, or touched the screen.
    /// Ctrl+Enter is Done, which never calls.
    bool may_have_called() const { return may_call_; }
    /// Lifts the keys and the stylus that are still down.
    void let_go();

    /// Now and then, instead of a person, another program changes the device's files.
    std::function<std::string()> change_files = [] { return std::string("nothing"); };

    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }
    bool chance(int percent) { return below(100) < percent; }

private:
    WPARAM any_key();
    /// Anywhere on the screen, on something that the shell shows, or on the main form's parts.
    POINT any_point();
    std::u16string any_text();
    Seconds any_pause();
    /// Enter without Ctrl.
    bool is_action_key(WPARAM key) const;

    std::string press_or_hold();
    std::string key_down_or_up();
    std::string touch();
    std::string use_menu();
    std::string wait_or_close();

    TestDevice& device_;
    std::mt19937 random_;
    std::set<WPARAM> held_keys_;
    std::optional<POINT> pointer_;
    bool may_call_ = false;
};

}  // namespace test
