/*
 * Turns presses on the twelve keys into typed text and then lists the contacts anew. A press makes
 * the key's cell current and starts the timer. A release, a press of another key or the derived
 * panel's timer handler clicks that cell, and on_click() types its character before rebuild() goes
 * back to the rest cell. Typing thus always ends with a different current cell, so a later release
 * of the same key finds nothing to do. The digits get their letters from use_keyboard(), which the
 * derived panels call in refilter().
 */
#include "app/panels/panel_filter_buttons_base.h"

#include <algorithm>

#include "foundation/kerno/characters.h"
#include "foundation/kerno/text.h"

using vestor::Key;

namespace {

constexpr double long_press_seconds = 0.4;

// Indexed by digit, with x growing to the right and y downwards: 1 is at the top (0, -2), 0 at the
// bottom (0, 2). Neighbours differ by one step in x or y, which the arrow steering relies on.
constexpr kerno::Point digit_places[] = {{0, 2},  {0, -2}, {-1, -1}, {0, -1}, {1, -1},
                                         {-1, 0}, {1, 0},  {-1, 1},  {0, 1},  {1, 1}};
constexpr kerno::Point clear_place = {-2, 0};
constexpr kerno::Point plus_place = {2, 0};

}  // namespace

PanelFilterButtonsBase::PanelFilterButtonsBase(vestor::Form& form, std::u16string_view id,
                                               PanelResult& result)
    : PanelFilterNarrowing(form, id, result),
      digits_{make_key(u"chk0"), make_key(u"chk1"), make_key(u"chk2"), make_key(u"chk3"),
              make_key(u"chk4"), make_key(u"chk5"), make_key(u"chk6"), make_key(u"chk7"),
              make_key(u"chk8"), make_key(u"chk9")},
      clear_(make_key(u"chkC")),
      plus_(make_key(u"chkPlus")) {
    // The cells point at members of this object, so it must stay where it is in memory. Digit n
    // becomes cell n here, followed by clear_ and plus_.
    for (std::size_t digit = 0; digit < digits_.size(); ++digit) {
        cells_.push_back({digit_places[digit], &digits_[digit]});
    }
    cells_.push_back({clear_place, &clear_});
    cells_.push_back({plus_place, &plus_});
}

void PanelFilterButtonsBase::on_button_down(ControlAutoCheckbox& button) {
    if (can_press()) {
        press(button);
    }
    // Set only after the press: complete_pending_press() would otherwise take a cell that the
    // cursor merely stands on for one the pointer holds, and type it.
    pointer_down_ = true;
}

void PanelFilterButtonsBase::on_button_up(ControlAutoCheckbox& button) {
    pointer_down_ = false;
    release(button);
}

void PanelFilterButtonsBase::on_click(Control& sender, const vestor::ClickEvent& /*event*/) {
    timer_.stop();
    // False for a sender such as Enter, which leaves the text and the rows as they are.
    if (type(sender, long_press_)) {
        drop_selection();
        rebuild();
    }
}

bool PanelFilterButtonsBase::on_text(std::u16string_view text) {
    drop_selection();
    if (!text.empty() && kerno::is_digit(text.front())) {
        return false;  // Digits arrive as keys too.
    }
    // A key that is still held was pressed before this text came, so its character has to go in
    // first.
    complete_pending_press();
    append_text(text);
    refilter();
    return true;
}

bool PanelFilterButtonsBase::on_key_down(Key key) {
    ControlAutoCheckbox* const button = button_for(key);
    if (button == nullptr) {
        complete_pending_press();
        return false;
    }
    // A repeat of the held key. After a long press its cell is no longer current, so without this
    // test the repeats would type it again.
    if (key == last_key_) {
        return false;
    }
    // The old last_key_ must still be there during the press. With 2 held and 3 pressed, it shows
    // that cell 2 is a real press, which is typed before 3 becomes current.
    press(*button);
    last_key_ = key;
    return true;
}

bool PanelFilterButtonsBase::on_key_up(Key key) {
    ControlAutoCheckbox* const button = button_for(key);
    if (button != nullptr) {
        release(*button);
        on_key_released(key);
    }
    return button != nullptr;
}

void PanelFilterButtonsBase::on_visibility_changed(bool visible) {
    PanelFilterNarrowing::on_visibility_changed(visible);
    if (!visible) {
        // Goes to rest without a click, so a press that was under way types nothing. The held
        // state is cleared too, as the matching release may never reach a hidden panel.
        select_cell(get_rest_cell());
        last_key_ = Key::None;
        pointer_down_ = false;
    }
}

void PanelFilterButtonsBase::use_keyboard(const Keyboard* keyboard) {
    keyboard_ = keyboard;
    for (int digit = 0; digit < std::ssize(digits_); ++digit) {
        digits_[digit].set_lines(keyboard != nullptr ? keyboard->text_for_dst(kerno::concat(digit))
                                                     : u"");
    }
    rebuild();
}

void PanelFilterButtonsBase::rebuild() {
    select_cell(get_rest_cell());
    narrow();
}

void PanelFilterButtonsBase::select_cell(int index) {
    // Choosing the same cell again leaves its timer running, so the 0.4 s count from the first
    // choice.
    if (index == current_cell_) {
        return;
    }
    current_cell_ = index;
    for (const Cell& cell : cells_) {
        cell.button->set_checked(cell.button == current_button());
    }
    if (index != no_cell && index != get_rest_cell()) {
        timer_.start(long_press_seconds);
    } else {
        timer_.stop();
    }
}

void PanelFilterButtonsBase::click_current_cell(bool long_press) {
    if (ControlAutoCheckbox* const button = current_button()) {
        // The flag holds only for the duration of the click, in which on_click() passes it to
        // type().
        long_press_ = long_press;
        button->click();
        long_press_ = false;
    }
}

void PanelFilterButtonsBase::on_key_released(Key key) {
    // With 2 and then 3 pressed, the release of 2 must not clear the 3 that is still held.
    if (key == last_key_) {
        last_key_ = Key::None;
    }
}

NamePattern PanelFilterButtonsBase::pattern() const {
    return keyboard_ != nullptr ? NamePattern(result().get_text(), keyboard_) : NamePattern({});
}

ControlAutoCheckbox PanelFilterButtonsBase::make_key(std::u16string_view id) {
    return {*this, children(), id, vestor::CreationMode::FromForm};
}

ControlAutoCheckbox* PanelFilterButtonsBase::button_for(Key key) {
    if (key >= Key::Digit0 && key <= Key::Digit9) {
        // Relies on the digit keys having consecutive values: Digit7 gives digits_[7]. The plus
        // key has no counterpart here and is reached by pointer or cursor alone.
        return &digits_[static_cast<int>(key) - static_cast<int>(Key::Digit0)];
    }
    return key == Key::Backspace ? &clear_ : nullptr;
}

ControlAutoCheckbox* PanelFilterButtonsBase::current_button() const {
    return current_cell_ == no_cell ? nullptr : cells_[current_cell_].button;
}

void PanelFilterButtonsBase::press(ControlAutoCheckbox& button) {
    if (&button != current_button()) {
        // Comes before the new choice, because release() acts only on the button that is still
        // current.
        complete_pending_press();
        select_cell(find_cell(&button, &Cell::button));
    }
}

void PanelFilterButtonsBase::release(ControlAutoCheckbox& button) {
    if (&button == current_button()) {
        timer_.stop();
        click_current_cell(false);
        select_cell(get_rest_cell());
    }
}

void PanelFilterButtonsBase::complete_pending_press() {
    // A cursor that merely passes over a key has not pressed it.
    if (current_cell_ != get_rest_cell() &&
        (pointer_down_ || current_button() == button_for(last_key_))) {
        release(*current_button());
    }
}

bool PanelFilterButtonsBase::type(const Control& button, bool long_press) {
    const auto* const digit = std::ranges::find_if(
        digits_, [&](const ControlAutoCheckbox& key) { return &key == &button; });
    if (digit != digits_.end()) {
        const auto value = digit - digits_.begin();
        // Only 0 has a second meaning: held, it types "+". A held 5 still types "5".
        append_text(value == 0 && long_press ? u"+" : kerno::concat(value));
    } else if (&button == &plus_) {
        append_text(long_press ? u"#" : u"*");
    } else if (&button != &clear_) {
        return false;
    } else if (long_press) {
        // A long press empties the whole text and scrolls the list to its top; a short one takes
        // off one character.
        result().retype({});
    } else {
        erase_last_character();
    }
    return true;
}
