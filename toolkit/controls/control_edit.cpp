#include "toolkit/controls/control_edit.h"

#include "foundation/os/log.h"
#include "platform/api/windows.h"
#include "toolkit/controls/edit/edit_clipboard.h"
#include "toolkit/forms/form.h"

namespace vestor {
namespace {

constexpr double blink_tick_seconds = 0.05;
constexpr int blink_period_ticks = 10;

}  // namespace

using kerno::Point;

ControlEdit::ControlEdit(Container& container, std::u16string_view id, CreationMode mode)
    : Control(container, id, mode) {
    text_.assign(get_string(u"Text"));
    set_gestures(true);
    start_timer(blink_tick_seconds);
    load_properties();
}

void ControlEdit::refresh_skin() {
    Control::refresh_skin();
    load_properties();
}

void ControlEdit::load_properties() {
    painter_.load_properties();
    input_mode_ = get_string(u"InputMode", input_mode_);
    readonly_ = get_bool(u"Readonly", readonly_);
    replace_impl();
}

void ControlEdit::replace_impl() {
    // The idle part answers whatever the coming and going of a native window sets off.
    impl_ = std::make_unique<ControlEditImpl>();
    impl_ = create_edit_impl(*this);
    impl_->set_rect(get_position(), get_size());
    impl_->set_input_mode(input_mode_);
    impl_->set_readonly(readonly_);
    impl_->set_text(get_text());
    impl_->set_visible(is_visible());
    if (has_focus() && GetForegroundWindow() == get_form().get_window()) {
        impl_->activate();
    }
}

void ControlEdit::set_text(std::u16string_view text) {
    if (text != get_text()) {
        text_.select_all();
        insert_text(text);
    }
}

void ControlEdit::insert_text(std::u16string_view text) {
    invalidate();
    if (text_.replace_selection(text)) {
        impl_->set_text(get_text());
        notify_text_changed();
    }
}

void ControlEdit::take_native_text(std::u16string_view text) {
    text_.assign(text);
    notify_text_changed();
}

void ControlEdit::copy_to_clipboard() const {
    if (can_copy()) {
        write_clipboard_text(text_.selected());
    }
}

void ControlEdit::paste_from_clipboard() {
    if (const std::optional<std::u16string> line = read_clipboard_line()) {
        insert_text(*line);
    }
}

std::u16string_view ControlEdit::loggable(std::u16string_view text) const {
    return painter_.is_password() ? std::u16string_view{} : text;
}

void ControlEdit::set_rect(Point position, Point size) {
    impl_->set_rect(position, size);
    Control::set_rect(position, size);
}

void ControlEdit::paint(Canvas& canvas, Point dirty_position, Point dirty_size) {
    if (impl_->is_owner_drawn()) {
        painter_.paint(canvas, has_focus() && !press_point_ && is_blink_on());
    }
    Control::paint(canvas, dirty_position, dirty_size);
}

bool ControlEdit::hit_test(Point point) const {
    return impl_->is_owner_drawn() && painter_.hit_test(point);
}

void ControlEdit::on_focus_gained() {
    if (is_enabled() && !readonly_) {
        get_form().set_input_panel(true);
    }
    invalidate();
    impl_->on_focus_gained();
}

void ControlEdit::on_focus_lost(Control* /*new_focus*/) {
    text_.select(0, 0);
    restart_blink();
    get_form().set_input_panel(false);
    impl_->on_focus_lost();
}

bool ControlEdit::is_blink_on() const { return blink_ticks_ < blink_period_ticks / 2; }

void ControlEdit::restart_blink() {
    blink_ticks_ = 0;
    invalidate();
}

void ControlEdit::on_timer() {
    if (!impl_->is_owner_drawn() || !has_focus()) {
        return;
    }
    const bool was_on = is_blink_on();
    blink_ticks_ = (blink_ticks_ + 1) % blink_period_ticks;
    if (is_blink_on() != was_on) {
        invalidate();
    }
}

void ControlEdit::on_pointer_down(Point point, bool double_click) {
    press_point_ = point;
    if (double_click) {
        text_.select_word(char_index_at(point));
    } else {
        text_.move_caret(char_index_at(point), false);
    }
    invalidate();
}

void ControlEdit::on_pointer_move(Point point) {
    if (press_point_) {
        text_.move_caret(char_index_at(point), true);
        invalidate();
    }
}

void ControlEdit::on_pointer_up(Point point, bool double_click) {
    if (!press_point_) {
        return;
    }
    if (point != *press_point_) {
        text_.move_caret(char_index_at(point), true);
    }
    press_point_.reset();
    restart_blink();
    notify_click({double_click, point});
}

bool ControlEdit::on_text(std::u16string_view text) {
    if (!impl_->is_owner_drawn()) {
        return false;
    }
    os::log() << "on_text" << loggable(text) << "\n";
    if (readonly_) {
        return false;
    }
    if (press_point_) {
        return true;
    }
    restart_blink();
    if (text.empty()) {
        set_text({});
    } else {
        insert_text(text);
    }
    return true;
}

}  // namespace vestor
