#pragma once

#include <array>

#include "app/panels/panel_filter.h"
#include "toolkit/controls/control_frame.h"

/// The letter-box panel. It does not narrow the list but moves through it: five boxes hold the
/// first letters of the current contact, which is kept in view.
///
/// A letter jumps to the first contact that goes on with it, Right takes the current contact's next
/// letter, Up and Down change the last letter to another that occurs, Left and Backspace drop it.
class PanelFilterBoxes final : public PanelFilter {
public:
    PanelFilterBoxes(vestor::Form& form, std::u16string_view id, PanelResult& result);

    int get_row_count() const override { return document().contacts.size(); }
    const ContactItem& get_item(int row) const override { return document().contacts[row]; }
    void match(std::u16string_view name, Ranges& ranges) const override;
    void refilter() override;

    bool on_text(std::u16string_view text) override;
    bool on_key_down(vestor::Key key) override;

private:
    int count() const { return static_cast<int>(letters_.size()); }
    std::u16string_view name_at(int row) const { return get_item(row).search_name; }
    /// How many of the boxes' letters the upper-case name begins with.
    int prefix_length(std::u16string_view name) const;

    bool type_letter(char16_t letter);
    bool fill_next_box(bool keep_current);
    /// Moves to the nearest contact that differs from the boxes in the last letter only.
    bool find_step(int direction);
    bool step_letter(int direction);
    /// Goes back to the first contact that has the remaining letters.
    void drop_letter();

    void step_back_in_place();
    void select_current();
    void show_current();
    /// Shows the letters in the boxes and, while the panel is the active one, as the typed text.
    void sync_text();

    std::array<vestor::ControlFrame, 5> boxes_;
    std::u16string letters_;
    int current_ = 0;
};
