/*
 * Declares a modal page over one contact that combines a header, a scrolling column of rows and a
 * menu that it owns. Input arrives through the overridden handlers, while `selected_` and
 * `scroller_` hold what has to last between them.
 */
#pragma once

#include "platform/api/menus.h"
#include "platform/shell/contact_screen.h"
#include "platform/shell/screens/contact_header.h"
#include "platform/shell/screens/screen.h"
#include "platform/shell/widgets/scroller.h"

namespace platform {

/// A stored contact with its numbers, to dial, edit or delete.
class ContactView : public Screen {
public:
    explicit ContactView(ShownContact& contact);

    using Screen::run;

private:
    // Base classes are built before members, so a menu that `Screen` is to use has to come in as a
    // parameter: `menu_` does not exist yet.
    ContactView(ShownContact& contact, UniqueMenu menu);

    void paint(Painter& painter) override;
    void on_key(WPARAM key) override;
    void on_command(int command) override;
    void on_press(POINT point, bool second_of_double_tap) override;
    Target target_at(POINT point) const override;
    void on_tap(std::size_t target) override;
    Scroller* scroller() override { return &scroller_; }
    std::vector<ShownItem> rows() const override;

    void edit();
    void remove();

    void lay_out();
    /// Stops at the ends of the list.
    void move_selection(std::ptrdiff_t rows);
    /// In the scroller's column.
    RECT row_area(std::size_t index) const;
    void paint_row(Painter& painter, std::size_t index) const;

    // Not owned, so the contact has to outlive the page.
    ShownContact& contact_;
    UniqueMenu menu_;
    ContactDetails details_;
    ContactHeader header_;
    Scroller scroller_;
    std::size_t selected_ = 0;
};

}  // namespace platform
