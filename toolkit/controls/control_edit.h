#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/controls/control.h"
#include "toolkit/controls/edit/control_edit_impl.h"
#include "toolkit/controls/edit/edit_painter.h"
#include "toolkit/controls/edit/edit_text.h"

namespace vestor {

/// One line of editable text. On a Pocket PC it draws and edits the text itself; on a Smartphone
/// the device's edit window does. With a "PasswordChar" the text is never logged, and where the
/// edit draws it itself, neither shown nor copied.
class ControlEdit : public Control {
public:
    ControlEdit(Container& container, std::u16string_view id, CreationMode mode);

    const std::u16string& get_text() const { return text_.text(); }
    bool is_readonly() const { return readonly_; }

    /// These work on a read-only edit too, and raise `on_text_changed` if the text changes.
    void set_text(std::u16string_view text);
    /// In place of the selection.
    void insert_text(std::u16string_view text);
    void delete_selection() { insert_text({}); }
    /// Takes the clipboard's first line.
    void paste_from_clipboard();
    void copy_to_clipboard() const;

    /// The gap between characters that is nearest to `point`.
    std::size_t char_index_at(kerno::Point point) const { return painter_.char_index_at(point); }

    void set_rect(kerno::Point position, kerno::Point size) override;
    void refresh_skin() override;
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    bool hit_test(kerno::Point point) const override;
    bool on_activate() override { return impl_->activate(); }
    void on_focus_gained() override;
    void on_focus_lost(Control* new_focus) override;
    void on_visibility_changed(bool visible) override { impl_->set_visible(visible); }
    void on_pointer_down(kerno::Point point, bool double_click) override;
    void on_pointer_move(kerno::Point point) override;
    void on_pointer_up(kerno::Point point, bool double_click) override;
    /// Shows the menu of clipboard commands.
    void on_context_up(kerno::Point point, bool double_click) override;
    /// An empty text empties the edit.
    bool on_text(std::u16string_view text) override;
    bool on_key_down(Key key) override;
    void on_timer() override;

protected:
    virtual void notify_text_changed() { on_text_changed(*this); }
    virtual void notify_click(const ClickEvent& event) { on_click(*this, event); }

private:
    friend class ControlEditNativeImpl;

    void load_properties();
    void replace_impl();
    void take_native_text(std::u16string_view text);
    std::u16string_view loggable(std::u16string_view text) const;

    bool is_blink_on() const;
    void restart_blink();

    bool on_clipboard_key(Key key);
    std::optional<std::size_t> caret_after(Key key) const;
    /// Removes the selection, or else what lies between the caret and `neighbour`.
    void erase(std::size_t neighbour);
    bool can_copy() const { return !painter_.is_password(); }
    bool can_cut() const { return can_copy() && !readonly_; }
    void cut();
    void select_all();

    std::unique_ptr<ControlEditImpl> impl_;
    EditText text_;
    EditPainter painter_{*this, text_};
    std::u16string input_mode_;
    /// Where the pointer went down, for as long as it is down.
    std::optional<kerno::Point> press_point_;
    int blink_ticks_ = 0;
    bool readonly_ = false;
};

}  // namespace vestor
