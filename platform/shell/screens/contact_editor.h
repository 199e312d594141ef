#pragma once

#include <deque>

#include "platform/shell/contact_screen.h"
#include "platform/shell/edit/edit_window.h"
#include "platform/shell/screens/screen.h"
#include "platform/shell/widgets/scroller.h"

namespace platform {

/// The form with a contact's six fields. It stays open, with what was typed, when saving fails.
class ContactEditor : public Screen {
public:
    ContactEditor(ShownContact& contact, std::u16string title, ContactFields fields);

    /// Returns once the form has closed: true when it saved a change.
    bool edit();

private:
    void paint(Painter& painter) override;
    void on_key(WPARAM key) override;
    void on_command(int command) override;
    void on_close_request() override;
    Target target_at(POINT point) const override;
    void on_tap(std::size_t target) override { focus(target); }
    Scroller* scroller() override { return &scroller_; }
    void on_scrolled() override;
    std::vector<ShownItem> rows() const override;
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    std::size_t focused_field() const;
    /// Also scrolls the field into sight.
    void focus(std::size_t field);

    ContactFields typed() const;
    void save();

    ShownContact& contact_;
    ContactFields stored_;
    std::deque<EditWindow> edits_;
    Scroller scroller_;
    bool saved_ = false;
};

}  // namespace platform
