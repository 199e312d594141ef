/*
 * Plays random input on a simulated device, one act at a time, and returns a short description of
 * each act. Keys and the pointer may stay down from one act to the next; held_keys_ and pointer_
 * remember them until a later act or let_go releases them. Before an act that may end in a phone
 * call reaches the device, may_call_ is set. Points are aimed at what is on the screen part of the
 * time, so that taps often hit something.
 */
#include "tests/app/monkey/monkey.h"

#include <array>
#include <iterator>

#include "app/main_form.h"
#include "platform/kernel/utf.h"
#include "tests/app/support/running_app.h"
#include "tests/support/shell_contents.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// Arrows, Return, Backspace and the soft keys stand here twice and so come up twice as often as
// the others.
constexpr auto keys = std::to_array<WPARAM>({
    'A',     'B',      'C',       'E',       'J',       'O',       'S',        'X',       '0',
    '1',     '2',      '3',       '5',       '6',       '7',       '9',        VK_SPACE,  VK_UP,
    VK_DOWN, VK_LEFT,  VK_RIGHT,  VK_UP,     VK_DOWN,   VK_LEFT,   VK_RIGHT,   VK_RETURN, VK_RETURN,
    VK_BACK, VK_BACK,  VK_ESCAPE, VK_TAB,    VK_TSOFT1, VK_TSOFT1, VK_TSOFT2,  VK_TSOFT2, VK_HOME,
    VK_END,  VK_PRIOR, VK_NEXT,   VK_DELETE, VK_APPS,   VK_SHIFT,  VK_CONTROL, 'V',
});

/// With what a card has to escape.
constexpr std::u16string_view text_units = u"aAbBcéÉяЯjoOs0123456789*#+ (;,:\\=";

std::string name_of(WPARAM key) { return std::to_string(key); }

std::string name_of(POINT point) { return std::to_string(point.x) + "," + std::to_string(point.y); }

/// The main form, while it is the program's first form.
MainForm* main_form() {
    const auto& forms = vestor::Form::live_forms();
    // Null as well when another kind of form comes first, so callers must check before they use
    // the panels.
    return forms.empty() ? nullptr : dynamic_cast<MainForm*>(forms.front());
}

}  // namespace

Monkey::Monkey(TestDevice& device, unsigned seed) : device_(device), random_(seed) {}

std::string Monkey::act() {
    // Cleared for each act; the branches below set it again where a Return or a touch is involved.
    may_call_ = false;
    // Out of 100 acts, about 30 press keys, 14 hold or release one, 26 touch, 18 use the menu, one
    // changes files, one fills the clipboard and 10 wait or close.
    const int roll = below(100);
    if (roll < 30) {
        return press_or_hold();
    }
    if (roll < 44) {
        return key_down_or_up();
    }
    if (roll < 70) {
        return touch();
    }
    if (roll < 88) {
        return use_menu();
    }
    if (roll < 89) {
        return change_files();
    }
    if (roll < 90) {
        const std::u16string text = chance(50) ? any_text() : any_text() + u"\n" + any_text();
        device_.set_clipboard(text);
        return "put " + platform::to_utf8(text) + " on the clipboard";
    }
    return wait_or_close();
}

void Monkey::let_go() {
    for (const WPARAM key : held_keys_) {
        device_.key_up(key);
    }
    held_keys_.clear();
    if (pointer_) {
        // The pointer is lifted where it was last put down or moved to.
        device_.pointer_up(*pointer_);
        pointer_.reset();
    }
}

WPARAM Monkey::any_key() { return keys[below(keys.size())]; }

POINT Monkey::any_point() {
    const platform::DeviceProfile& profile = device_.profile();
    // A third of the points aim at the centre of an item that the shell shows and a third at a
    // part of the main form. When there is no such item or form, the point falls through to
    // anywhere on the screen.
    const int where = below(3);
    if (where == 0) {
        const platform::ShellContents shown = shell_contents();
        std::vector<RECT> areas;
        for (const auto* items : {&shown.buttons, &shown.rows}) {
            for (const platform::ShownItem& item : *items) {
                areas.push_back(item.area);
            }
        }
        for (const platform::ShownMenuItem& item : shown.menu) {
            areas.push_back(item.area);
        }
        if (shown.done_button) {
            areas.push_back(*shown.done_button);
        }
        if (!areas.empty()) {
            return center_of(areas[below(static_cast<int>(areas.size()))]);
        }
    }
    if (MainForm* const form = main_form(); where == 1 && form != nullptr) {
        // The rows, the number line and its buttons, or the keys of the panel that shows.
        PanelResult& result = RunningApp::result();
        const vestor::Control* const parts[] = {&result.grid(), &result.tools(),
                                                &RunningApp::panel()};
        const vestor::Control& part = *parts[below(std::size(parts))];
        const kerno::Point corner = form->get_window_position() + part.get_position();
        const kerno::Point size = part.get_size();
        // A part may have no width or height, and a draw needs at least one value to choose from.
        return {corner.x + below(std::max(size.x, 1)), corner.y + below(std::max(size.y, 1))};
    }
    // Reaches one pixel beyond each edge: a width of 240 gives x from -1 to 240.
    return {below(profile.width + 2) - 1, below(profile.height + 2) - 1};
}

std::u16string Monkey::any_text() {
    // One to four units, which the loop then overwrites.
    std::u16string text(1 + below(4), u' ');
    for (char16_t& unit : text) {
        unit = text_units[below(text_units.size())];
    }
    return text;
}

Seconds Monkey::any_pause() {
    // Several values lie close around 0.4 s, the time after which the keypads treat a key as held.
    const Seconds pauses[] = {0.01s, 0.1s, 0.35s, 0.4s, 0.45s, 1s, 2.5s, 6s};
    return pauses[below(std::size(pauses))];
}

bool Monkey::is_action_key(WPARAM key) const {
    // Return counts only without Ctrl, as far as this object's own held keys tell.
    return key == VK_RETURN && !held_keys_.contains(VK_CONTROL);
}

std::string Monkey::press_or_hold() {
    const WPARAM key = any_key();
    may_call_ = is_action_key(key);
    // Half of the draws fall to the default, a plain press.
    switch (below(4)) {
    case 0: {
        const Seconds pause = any_pause();
        device_.hold(key, pause);
        return "hold " + name_of(key) + " for " + std::to_string(pause.count()) + " s";
    }
    case 1: {
        const std::u16string text = any_text();
        // The key drawn above is not used here, and the text has no line break that could act as
        // Return.
        may_call_ = false;
        device_.type(text);
        return "type " + platform::to_utf8(text);
    }
    default: device_.press(key); return "press " + name_of(key);
    }
}

std::string Monkey::key_down_or_up() {
    // With nothing held there is nothing to release, so a key goes down; otherwise that happens in
    // 40 of 100 cases.
    if (held_keys_.empty() || chance(40)) {
        // A key that is down already repeats.
        const WPARAM key = any_key();
        may_call_ = is_action_key(key);
        held_keys_.insert(key);
        device_.key_down(key);
        return "key down " + name_of(key);
    }
    auto held = held_keys_.begin();
    std::advance(held, below(static_cast<int>(held_keys_.size())));
    const WPARAM key = *held;
    held_keys_.erase(held);
    // Ctrl is not looked at here, so the release of Return always counts as a possible call.
    may_call_ = key == VK_RETURN;
    device_.key_up(key);
    return "key up " + name_of(key);
}

std::string Monkey::touch() {
    may_call_ = true;
    const POINT point = any_point();
    // While the pointer is down it can only move or lift. A new tap or drag has to wait until it
    // is up.
    if (pointer_) {
        if (chance(50)) {
            device_.pointer_move(point);
            pointer_ = point;
            return "pointer move " + name_of(point);
        }
        device_.pointer_up(point);
        pointer_.reset();
        return "pointer up " + name_of(point);
    }
    switch (below(10)) {
    case 0: device_.tap_and_hold(point); return "tap and hold " + name_of(point);
    case 1: device_.double_tap(point); return "double tap " + name_of(point);
    case 2: {
        const POINT to = any_point();
        device_.drag(point, to);
        return "drag " + name_of(point) + " to " + name_of(to);
    }
    case 3:
        device_.pointer_down(point);
        pointer_ = point;
        return "pointer down " + name_of(point);
    // Six of the ten values end here, so a plain tap is the most frequent touch.
    default: device_.tap(point); return "tap " + name_of(point);
    }
}

std::string Monkey::use_menu() {
    const std::vector<std::u16string> menu = device_.menu();
    // An act either opens a menu or moves in an open one, so reaching an item takes at least two
    // acts.
    if (menu.empty()) {
        const WPARAM key = chance(70) ? VK_TSOFT2 : VK_TSOFT1;
        device_.press(key);
        return "press " + name_of(key);
    }
    const int item = below(static_cast<int>(menu.size()));
    for (int step = 0; step < item; ++step) {
        device_.press(VK_DOWN);
    }
    // Escape gets 10 of 100, Return 63 and Right 27, since the second draw shares out the
    // remaining 90.
    const WPARAM key = chance(10) ? VK_ESCAPE : chance(70) ? VK_RETURN : VK_RIGHT;
    may_call_ = is_action_key(key);
    device_.press(key);
    return "down " + std::to_string(item) + " times in the menu, then " + name_of(key);
}

std::string Monkey::wait_or_close() {
    // Time alone can complete a hold, so a pointer or a Return that is still down may act during
    // the wait.
    may_call_ = pointer_.has_value() || held_keys_.contains(VK_RETURN);
    const int roll = below(100);
    // Closing takes 3 of 100 here and terminating 2. As this method gets a tenth of the acts, the
    // program ends this way about once in 200.
    if (roll < 3) {
        device_.close_window();
        return "close the window";
    }
    if (roll < 5) {
        device_.terminate();
        return "terminate";
    }
    if (roll < 15) {
        // Forty days are 3,456,000,000 ms, more than a signed 32-bit number holds.
        const Seconds jumps[] = {61s, 3600s, 86400s * 40};
        const Seconds jump = jumps[below(std::size(jumps))];
        device_.wait(jump);
        return "let " + std::to_string(jump.count()) + " s go by";
    }
    const Seconds pause = any_pause();
    device_.wait(pause);
    return "wait " + std::to_string(pause.count()) + " s";
}

}  // namespace test
