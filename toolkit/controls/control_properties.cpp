#include "toolkit/controls/container.h"
#include "toolkit/controls/control.h"
#include "toolkit/skin/properties.h"

namespace vestor {

using kerno::Point;

void Control::refresh_skin() { read_common_properties(); }

void Control::read_common_properties() {
    if (mode_ == CreationMode::NoSkin) {
        return;
    }
    cursor_ = get_cursor_property(u"Cursor");
    anchor_x_ = parse_anchor_mode(get_string(u"AnchorX"));
    anchor_y_ = parse_anchor_mode(get_string(u"AnchorY"));
    focus_picture_ = get_picture(u"Focus");
    tab_order_ = get_int(u"TabOrder");
    design_position_ = get_point(u"Position");
    design_size_ = get_point(u"Size");
    set_visible(get_bool(u"Visible", visible_));
    set_enabled(get_bool(u"Enabled", enabled_));
    gestures_ = get_bool(u"Gestures", gestures_);
    z_order_ = get_int(u"ZOrder", z_order_);
    set_want_focus(get_bool(u"WantFocus", want_focus_));
}

std::u16string_view Control::skin_section() const {
    return mode_ == CreationMode::FromKind ? std::u16string_view{} : parent_.get_section();
}

std::u16string_view Control::skin_key() const {
    return mode_ == CreationMode::FromKind ? kind_name_ : id_;
}

bool Control::get_bool(std::u16string_view name, bool fallback) const {
    return get_int(name, fallback ? 1 : 0) != 0;
}

int Control::get_int(std::u16string_view name, int fallback) const {
    return get_properties().get_int(skin_section(), skin_key(), name, fallback);
}

int Control::get_int_scaled(std::u16string_view name, int fallback) const {
    return get_properties().get_int_scaled(skin_section(), skin_key(), name, fallback);
}

Point Control::get_point(std::u16string_view name, Point fallback) const {
    return get_properties().get_point(skin_section(), skin_key(), name, fallback);
}

Color Control::get_color(std::u16string_view name, Color fallback) const {
    return get_properties().get_color(skin_section(), skin_key(), name, fallback);
}

std::u16string Control::get_string(std::u16string_view name, std::u16string_view fallback) const {
    return get_properties().get_string(skin_section(), skin_key(), name, fallback);
}

Picture Control::get_picture(std::u16string_view name, const Picture& fallback) const {
    return get_properties().get_picture(skin_section(), skin_key(), name, fallback);
}

Font Control::get_font(std::u16string_view name, const Font& fallback) const {
    return get_properties().get_font(skin_section(), skin_key(), name, fallback);
}

Cursor Control::get_cursor_property(std::u16string_view name, const Cursor& fallback) const {
    return get_properties().get_cursor(skin_section(), skin_key(), name, fallback);
}

std::u16string Control::translate(std::u16string_view key, std::u16string_view fallback) const {
    return get_properties().translate(key, fallback);
}

}  // namespace vestor
