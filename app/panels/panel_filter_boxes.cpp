/*
 * Moves through the sorted contacts by means of the letters in five boxes. The state is
 * `letters_`, the prefix shown, and `current_`, the row whose search name supplies it. The keys
 * that change a letter finish in `show_current()`, which scrolls to the row and copies the letters
 * to the boxes and the result panel. The row searches are binary, so they need the contacts sorted
 * by `search_name`.
 */
#include "app/panels/panel_filter_boxes.h"

#include <algorithm>

#include "foundation/kerno/characters.h"

using vestor::Key;
using enum vestor::CreationMode;

namespace {

/// The first contact whose search name does not sort before `prefix`.
int first_row_from(std::u16string_view prefix) {
    const ContactList& contacts = document().contacts;
    // Gives the number of contacts if all names sort before `prefix`, so callers must check the
    // row before using it.
    const auto row = std::ranges::partition_point(
        contacts, [&](const ContactItem& item) { return item.search_name < prefix; });
    return static_cast<int>(row - contacts.begin());
}

/// The first contact after all those whose search name begins with `prefix`.
int first_row_after(std::u16string_view prefix) {
    const ContactList& contacts = document().contacts;
    const auto row = std::ranges::partition_point(contacts, [&](const ContactItem& item) {
        // Compares just the start of the name, so names with the prefix count as equal and are
        // passed. For ANNA, BEN, BOB, CARL and "B" the result is 3.
        return item.search_name.compare(0, prefix.size(), prefix) <= 0;
    });
    return static_cast<int>(row - contacts.begin());
}

}  // namespace

PanelFilterBoxes::PanelFilterBoxes(vestor::Form& form, std::u16string_view id, PanelResult& result)
    : PanelFilter(form, id, result),
      boxes_{{{children(), u"Letter0", FromForm},
              {children(), u"Letter1", FromForm},
              {children(), u"Letter2", FromForm},
              {children(), u"Letter3", FromForm},
              {children(), u"Letter4", FromForm}}} {}

void PanelFilterBoxes::match(std::u16string_view name, Ranges& ranges) const {
    ranges.clear();
    if (prefix_length(name) == count()) {
        ranges.push_back({0, count()});
    }
}

// The letters are dropped because a new order or new contacts can leave `current_` at a different
// name.
void PanelFilterBoxes::refilter() {
    letters_.clear();
    current_ = 0;
    grid().select_row(ControlResultGrid::none);
    grid().refresh();
    sync_text();
}

bool PanelFilterBoxes::on_text(std::u16string_view text) {
    // With a selection, the text merely drops it and counts as handled. Otherwise typing stops at
    // the first letter that fits no contact; the letters before it stay in the boxes.
    return drop_selection() ||
           std::ranges::all_of(text, [this](char16_t letter) { return type_letter(letter); });
}

// Returns whether the key was used. Up, Down and Enter are declined while something is selected,
// which leaves them to other handlers.
bool PanelFilterBoxes::on_key_down(Key key) {
    const bool selected = result().has_selection();
    switch (key) {
    case Key::Left:
        if (!drop_selection() && count() > 0) {
            step_back_in_place();
        }
        return true;
    case Key::Right:
        if (!drop_selection()) {
            fill_next_box(false);
        }
        return true;
    case Key::Up:
    case Key::Down:
        if (selected || count() == 0) {
            return false;
        }
        step_letter(key == Key::Up ? -1 : 1);
        return true;
    case Key::Enter:
        if (!selected) {
            select_current();
        }
        return !selected;
    case Key::Backspace:
        if (count() > 0) {
            drop_letter();
            if (count() == 0) {
                drop_selection();
            }
        }
        return true;
    default: return false;
    }
}

int PanelFilterBoxes::prefix_length(std::u16string_view name) const {
    // Letters "ANN" and the name "ANDY" give 2.
    return static_cast<int>(std::ranges::mismatch(letters_, name).in1 - letters_.begin());
}

bool PanelFilterBoxes::type_letter(char16_t letter) {
    const std::u16string prefix = letters_ + kerno::to_upper(letter);
    const int row = first_row_from(prefix);
    // The row found may be past the end or belong to a later prefix; in both cases the letter is
    // refused and nothing changes.
    if (prefix.size() > boxes_.size() || row == get_row_count() ||
        !name_at(row).starts_with(prefix)) {
        return false;
    }
    current_ = row;
    // `current_` now begins with the typed letter too, so filling the next box from its name adds
    // exactly that letter.
    return fill_next_box(true);
}

bool PanelFilterBoxes::fill_next_box(bool keep_current) {
    if (letters_.size() == boxes_.size()) {
        return false;
    }
    // With empty boxes, Right starts at the top visible row; a typed letter has already chosen its
    // row.
    if (count() == 0 && !keep_current) {
        current_ = grid().get_scroll_position();
    }
    int row = current_ < get_row_count() ? current_ : 0;
    while (row < get_row_count() && name_at(row).empty()) {
        ++row;
    }
    if (row == get_row_count()) {
        return false;
    }
    current_ = row;
    // The name is already spelled out in full, so it has no further letter to give.
    if (name_at(row).size() <= letters_.size()) {
        return false;
    }
    letters_ += name_at(row)[letters_.size()];
    show_current();
    return true;
}

bool PanelFilterBoxes::find_step(int direction) {
    // The list is sorted, so the contacts with exactly these letters are passed in one leap.
    int row = current_ + direction;
    if (row >= 0 && row < get_row_count() && name_at(row).starts_with(letters_)) {
        row = direction > 0 ? first_row_after(letters_) : first_row_from(letters_) - 1;
    }
    // The row counts only if it agrees in all letters but the last and has a letter for the last
    // box. With BEN, BOB, CARL and "BE", a step down reaches BOB, but from "BO" CARL is refused.
    if (row < 0 || row >= get_row_count() || name_at(row).size() < letters_.size() ||
        prefix_length(name_at(row)) != count() - 1) {
        return false;
    }
    current_ = row;
    return true;
}

// Needs at least one letter. If neither direction has another letter to offer, nothing changes.
bool PanelFilterBoxes::step_letter(int direction) {
    if (!find_step(direction)) {
        if (!find_step(-direction)) {
            return false;
        }
        // Wrap around to the far end of the names that go on from the letters before the last.
        const std::u16string stem = letters_.substr(0, letters_.size() - 1);
        // The added null character sorts after the bare stem and before any longer name, so a
        // contact named exactly like the stem is skipped; it would have no letter for the last
        // box.
        current_ = direction > 0 ? first_row_from(stem + u'\0') : first_row_after(stem) - 1;
    }
    letters_.back() = name_at(current_)[letters_.size() - 1];
    show_current();
    return true;
}

void PanelFilterBoxes::drop_letter() {
    letters_.pop_back();
    // When the last letter goes, the prefix is empty and this is row 0.
    current_ = first_row_from(letters_);
    show_current();
}

// The scroll position is read first and restored last, because `drop_letter()` scrolls to its new
// row. If the boxes are now empty, Right goes on from the rows still in view.
void PanelFilterBoxes::step_back_in_place() {
    const int top_row = grid().get_scroll_position();
    drop_letter();
    grid().set_scroll_position(top_row);
}

void PanelFilterBoxes::select_current() {
    // Without letters, Enter takes the top visible row.
    if (count() == 0) {
        current_ = grid().get_scroll_position();
    }
    grid().select_row(current_);
}

void PanelFilterBoxes::show_current() {
    grid().scroll_row_into_view(current_);
    grid().refresh();
    sync_text();
}

void PanelFilterBoxes::sync_text() {
    for (std::size_t index = 0; index < boxes_.size(); ++index) {
        boxes_[index].set_text(index < letters_.size() ? letters_.substr(index, 1) : u"");
    }
    // Notices refilter hidden panels too, and these must not overwrite the active panel's text.
    if (is_visible()) {
        result().set_text(letters_);
    }
}
