/*
 * Edits a contact in a scrolling form of child edit windows. One table of labels and member
 * pointers drives the layout, the painting and the reading, so a field's index is also that of its
 * edit window, its row and its tap target. edit() focuses the first field and blocks until the
 * form closes. What was typed is compared with the stored fields to decide whether to save or to
 * ask about discarding.
 */
#include "platform/shell/screens/contact_editor.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/api/edit.h"
#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/shell/drawing/painter.h"
#include "platform/shell/screens/message_box.h"

namespace platform {
namespace {

constexpr int done_command = 1;
constexpr int cancel_command = 2;

struct Field {
    std::u16string_view label;
    std::u16string ContactFields::*value;
};

// The order here is the order on the screen and of the Tab key. The member pointer serves both to
// fill an edit window and to collect its text.
constexpr std::array<Field, 6> form{{
    {u"First name", &ContactFields::first_name},
    {u"Last name", &ContactFields::last_name},
    {u"Company", &ContactFields::company},
    {u"Mobile", &ContactFields::mobile},
    {u"Work", &ContactFields::work},
    {u"Home", &ContactFields::home},
}};

int label_height() { return dp(18); }

/// A field with its label above it, in the scroller's column.
RECT row_area(std::size_t field) {
    // A row takes 18 + 25 = 43 dp, so field 2 spans 86 to 129. The index one past the last is
    // valid too: its top, 6 * 43 = 258 dp, is the height of all rows, from which the constructor
    // sizes the scroller.
    const int height = label_height() + dp(25);
    return {dp(10), height * static_cast<int>(field), screen_profile().width - dp(10),
            height * static_cast<int>(field + 1)};
}

}  // namespace

ContactEditor::ContactEditor(ShownContact& contact, std::u16string title, ContactFields fields)
    : Screen(std::move(title), {std::u16string(done_caption), done_command},
             {u"Cancel", cancel_command}),
      contact_(contact),
      stored_(std::move(fields)),
      scroller_(client_area(), row_area(form.size()).top + dp(8)) {
    // A deque grows without moving its elements, so each edit window stays where it was
    // constructed. Their places on the screen come from on_scrolled(), first called through
    // focus(0) at the latest.
    for (const Field& field : form) {
        edits_.emplace_back(handle(), stored_.*field.value);
    }
}

bool ContactEditor::edit() {
    focus(0);
    run();
    return saved_;
}

void ContactEditor::on_key(WPARAM key) {
    const std::size_t field = focused_field();
    const std::size_t last = form.size() - 1;
    switch (key) {
    // Shift adds 5 instead of subtracting 1, which keeps the unsigned sum from going below zero:
    // from 2, (2 + 5) % 6 is 1, and from 0 it is 5. Tab wraps around, while Enter and the arrows
    // stop at the ends.
    case VK_TAB: focus((field + (GetKeyState(VK_SHIFT) < 0 ? last : 1)) % form.size()); break;
    case VK_RETURN:
    case VK_DOWN: focus(std::min(field + 1, last)); break;
    case VK_UP: focus(field == 0 ? 0 : field - 1); break;
    case VK_ESCAPE: close(); break;
    default: Screen::on_key(key); break;
    }
}

void ContactEditor::on_command(int command) {
    // Done without a change just closes, so edit() returns false and the caller has nothing to
    // read again.
    if (command == done_command && typed() != stored_) {
        save();
    } else {
        close();
    }
}

void ContactEditor::on_close_request() {
    // The comparison comes first, so an unchanged form closes without a question.
    if (typed() == stored_ || show_message({.caption = u"Discard your changes?",
                                            .text = u"What you typed has not been saved.",
                                            .answers = {u"Discard", u"Cancel"},
                                            .destructive = true,
                                            .yields_to_close_request = false})) {
        close();
    }
}

LRESULT ContactEditor::on_message(UINT message, WPARAM wparam, LPARAM lparam) {
    // Typing may go on after the field has been scrolled away. Focusing it again brings it back
    // into sight.
    if (message == WM_COMMAND && HIWORD(wparam) == EN_CHANGE) {
        focus(focused_field());
        return 0;
    }
    return Screen::on_message(message, wparam, lparam);
}

TouchWindow::Target ContactEditor::target_at(POINT point) const {
    return find_target(form.size(), point,
                       [this](std::size_t field) { return scroller_.visible(row_area(field)); });
}

// The edit windows are separate from what paint() draws, so they have to be moved whenever the
// offset changes. Each fills its row below the label.
void ContactEditor::on_scrolled() {
    for (std::size_t field = 0; field < form.size(); ++field) {
        const RECT row = scroller_.place(row_area(field));
        MoveWindow(edits_[field].handle(), row.left, row.top + label_height(), width_of(row),
                   height_of(row) - label_height(), true);
    }
    invalidate();
}

std::vector<ShownItem> ContactEditor::rows() const {
    std::vector<ShownItem> rows;
    for (std::size_t field = 0; field < form.size(); ++field) {
        rows.push_back({std::u16string(form[field].label) + u": " + edits_[field].text(),
                        scroller_.visible(row_area(field)), edits_[field].has_focus()});
    }
    return rows;
}

void ContactEditor::paint(Painter& painter) {
    painter.fill(client_area(), colors::surface);
    for (std::size_t field = 0; field < form.size(); ++field) {
        const RECT row = scroller_.place(row_area(field));
        painter.text(form[field].label, fonts::caption,
                     {row.left + dp(2), row.top + dp(3), row.right, row.top + label_height()},
                     colors::secondary_text);
    }
    scroller_.paint_thumb(painter);
}

// Falls back to the first field when none has the focus, so the result is a valid index.
std::size_t ContactEditor::focused_field() const {
    const auto found = std::ranges::find_if(edits_, &EditWindow::has_focus);
    return found == edits_.end() ? 0 : found - edits_.begin();
}

void ContactEditor::focus(std::size_t field) {
    SetFocus(edits_[field].handle());
    scroller_.reveal(row_area(field));
    // Called even if nothing had to scroll, since it also gives the edit windows their places and
    // repaints the focus.
    on_scrolled();
}

ContactFields ContactEditor::typed() const {
    ContactFields fields;
    for (std::size_t field = 0; field < form.size(); ++field) {
        fields.*form[field].value = edits_[field].text();
    }
    return fields;
}

void ContactEditor::save() {
    // A failure carries the text to show, and an empty one means success. After a failure
    // `stored_` is unchanged, so Done tries again.
    if (const ShownContact::Failure failure = contact_.save(typed())) {
        show_message({.caption = u"Not saved", .text = *failure});
    } else {
        saved_ = true;
        close();
    }
}

}  // namespace platform
