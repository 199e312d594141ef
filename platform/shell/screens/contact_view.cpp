/*
 * Shows a contact's header and numbers in one scrolling column, and dials the number that is
 * tapped or chosen with Enter. Buttons and menu both arrive in on_command(), which edits, deletes
 * or closes. The page works on details read from the contact; after a saved edit it reads them
 * again, rebuilds the header and calls lay_out(), as the rows start below the header and depend on
 * its height.
 */
#include "platform/shell/screens/contact_view.h"

#include <algorithm>
#include <utility>

#include "platform/api/input.h"
#include "platform/graphics/rect.h"
#include "platform/shell/screens/contact_editor.h"
#include "platform/shell/screens/message_box.h"

namespace platform {
namespace {

constexpr int done_command = 1;
constexpr int edit_command = 2;
constexpr int delete_command = 3;

int list_margin() { return dp(5); }
int row_height() { return dp(40); }

UniqueMenu make_menu() {
    UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.get(), 0, edit_command, u"Edit");
    AppendMenuW(menu.get(), 0, delete_command, u"Delete");
    return menu;
}

}  // namespace

// The menu is made before the other constructor runs, because the base class needs its handle and
// is initialized ahead of the members.
ContactView::ContactView(ShownContact& contact) : ContactView(contact, make_menu()) {}

// The base takes the handle while `menu` still owns it; only then does ownership pass to `menu_`,
// which keeps the menu for as long as the page exists. `header_` needs `details_` to be read
// before it.
ContactView::ContactView(ShownContact& contact, UniqueMenu menu)
    : Screen(u"Contact", {std::u16string(done_caption), done_command},
             {.caption = u"Menu", .drop_down = menu.get()}),
      contact_(contact),
      menu_(std::move(menu)),
      details_(contact.read()),
      header_(details_.fields) {
    lay_out();
}

void ContactView::on_key(WPARAM key) {
    switch (key) {
    case VK_UP: move_selection(-1); break;
    case VK_DOWN: move_selection(1); break;
    // A step as long as the list reaches the end from anywhere, because move_selection() clamps
    // it: with three numbers, Home from index 2 gives -1 and so 0.
    case VK_HOME: move_selection(-std::ssize(details_.numbers)); break;
    case VK_END: move_selection(std::ssize(details_.numbers)); break;
    case VK_RETURN:
        // `selected_` is 0 even without numbers, so it mustn't be used as an index then.
        if (!details_.numbers.empty()) {
            on_tap(selected_);
        }
        break;
    case VK_ESCAPE: close(); break;
    default: Screen::on_key(key); break;
    }
}

void ContactView::on_command(int command) {
    switch (command) {
    case edit_command: edit(); break;
    case delete_command: remove(); break;
    case done_command: close(); break;
    default: break;
    }
}

void ContactView::on_press(POINT point, bool second_of_double_tap) {
    // It would dial twice, or dial what came to lie under the tap that opened this screen.
    if (!second_of_double_tap) {
        Screen::on_press(point, false);
    }
}

TouchWindow::Target ContactView::target_at(POINT point) const {
    // The whole row can be tapped, not just the phone symbol, but no more of it than is in sight.
    return find_target(details_.numbers.size(), point,
                       [this](std::size_t index) { return scroller_.visible(row_area(index)); });
}

void ContactView::on_tap(std::size_t target) {
    selected_ = target;
    invalidate();
    contact_.dial(details_.numbers[target].number);
}

std::vector<ShownItem> ContactView::rows() const {
    std::vector<ShownItem> rows;
    for (std::size_t index = 0; index < details_.numbers.size(); ++index) {
        const LabelledNumber& entry = details_.numbers[index];
        rows.push_back({entry.label + u": " + entry.number, scroller_.visible(row_area(index)),
                        index == selected_});
    }
    return rows;
}

void ContactView::edit() {
    // A form closed without saving leaves the selection and the scroll position as they were.
    if (ContactEditor(contact_, u"Edit contact", details_.fields).edit()) {
        details_ = contact_.read();
        header_ = ContactHeader(details_.fields);
        lay_out();
    }
}

void ContactView::remove() {
    // A name in a right-to-left script would otherwise turn the whole sentence round.
    constexpr char16_t left_to_right_mark = u'\u200E';
    if (!show_message(
            {.caption = u"Delete this contact?",
             .text = left_to_right_mark + heading_of(details_.fields) + u" will be deleted.",
             .answers = {u"Delete", u"Cancel"},
             .destructive = true})) {
        return;
    }
    // When deleting fails the page stays open, since the contact is still there to show.
    if (const ShownContact::Failure failure = contact_.remove()) {
        show_message({.caption = u"Not deleted", .text = *failure});
    } else {
        close();
    }
}

void ContactView::lay_out() {
    // The row one past the last starts where the numbers end, so its top plus a margin is the
    // column's height. A header of 100 dp and three numbers make 100 + 5 + 120 + 5 = 230. The new
    // scroller and the selection both start afresh, as the numbers may have changed.
    scroller_ = Scroller(client_area(), row_area(details_.numbers.size()).top + list_margin());
    selected_ = 0;
    invalidate();
}

void ContactView::move_selection(std::ptrdiff_t rows) {
    if (details_.numbers.empty()) {
        return;
    }
    // The sum is signed, so a step up from the first row gives -1 and is clamped instead of
    // wrapping to a huge index. The upper bound would be -1 without numbers, hence the early
    // return.
    selected_ = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(selected_) + rows, 0,
                                           std::ssize(details_.numbers) - 1);
    // Revealing the first row alone could leave the header above it out of sight, and no key could
    // select that.
    if (selected_ == 0) {
        scroller_.scroll_to(0);
    }
    scroller_.reveal(row_area(selected_));
    invalidate();
}

RECT ContactView::row_area(std::size_t index) const {
    const int top = header_.height() + list_margin() + row_height() * static_cast<int>(index);
    return {list_margin(), top, screen_profile().width - list_margin(), top + row_height()};
}

void ContactView::paint(Painter& painter) {
    painter.fill(client_area(), colors::surface);
    // The header takes a top edge rather than a row, so the offset is applied by hand: scrolled by
    // 30, it starts at -30.
    header_.paint(painter, -scroller_.offset());
    if (details_.numbers.empty()) {
        // The text borrows the place of the first row, which no number takes here.
        painter.text(u"No numbers", fonts::body, scroller_.place(row_area(0)),
                     colors::secondary_text, Align::Center);
    }
    for (std::size_t index = 0; index < details_.numbers.size(); ++index) {
        if (!is_empty(scroller_.visible(row_area(index)))) {
            paint_row(painter, index);
        }
    }
    scroller_.paint_thumb(painter);
}

void ContactView::paint_row(Painter& painter, std::size_t index) const {
    const RECT row = scroller_.place(row_area(index));
    // A pressed row lights up before the tap has selected it, so two rows can be lit at once.
    const bool lit = index == selected_ || is_pressed(index);
    if (lit) {
        painter.fill(row, colors::accent_tint, large_radius());
    }

    // A square as wide as the row is high, 40 dp, holds the circle of 28 and the symbol of 16
    // around the same centre.
    const RECT end{row.right - row_height(), row.top, row.right, row.bottom};
    painter.circle(centered_square(end, dp(28)), lit ? colors::call : colors::call_tint);
    painter.glyph(Glyph::Phone, centered_square(end, dp(16)), lit ? colors::surface : colors::call);

    const LabelledNumber& entry = details_.numbers[index];
    // The label takes 4 to 18 dp of the row and the number 18 to 36. Both stop at the square, so
    // long text doesn't run under the symbol.
    const RECT label{row.left + dp(8), row.top + dp(4), end.left, row.top + dp(18)};
    painter.text(entry.label, fonts::caption, label, lit ? colors::accent : colors::secondary_text);
    painter.text(entry.number, fonts::body,
                 {label.left, label.bottom, end.left, row.bottom - dp(4)}, colors::text);
}

}  // namespace platform
