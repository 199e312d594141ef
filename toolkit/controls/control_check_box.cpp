#include "toolkit/controls/control_check_box.h"

#include <utility>

#include "toolkit/controls/button_impl/create_button_impl.h"

namespace vestor {

ControlCheckBox::ControlCheckBox(Container& container, std::u16string_view id, CreationMode mode)
    : ControlButtonBase(container, id, mode) {
    load_properties();
}

void ControlCheckBox::refresh_skin() {
    ControlButtonBase::refresh_skin();
    load_properties();
}

void ControlCheckBox::load_properties() {
    checked_ = get_bool(u"Checked", checked_);
    checked_looks_.load(*this, u"Checked");
    unchecked_text_ = get_string(u"Text", unchecked_text_);
    checked_text_ = get_string(u"CheckedText", unchecked_text_);
    show_state_text();
    replace_impl([this] { return create_checkbox_impl(*this); });
}

void ControlCheckBox::set_checked(bool checked) {
    if (std::exchange(checked_, checked) != checked) {
        get_impl().set_checked(checked);
        show_state_text();
        invalidate();
    }
}

void ControlCheckBox::set_text(std::u16string_view text) {
    checked_text_ = unchecked_text_ = text;
    show_state_text();
}

void ControlCheckBox::set_state_text(std::u16string_view text, bool checked) {
    (checked ? checked_text_ : unchecked_text_) = text;
    show_state_text();
}

void ControlCheckBox::show_state_text() {
    ControlButtonBase::set_text(checked_ ? checked_text_ : unchecked_text_);
}

const ButtonLooks& ControlCheckBox::get_looks() const {
    return checked_ ? checked_looks_ : ControlButtonBase::get_looks();
}

void ControlCheckBox::click_at(const ClickEvent& event) {
    set_checked(!checked_);
    ControlButtonBase::click_at(event);
}

}  // namespace vestor
