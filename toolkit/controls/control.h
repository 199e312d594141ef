#pragma once

#include <string>
#include <string_view>

#include "foundation/kerno/nocopy.h"
#include "foundation/kerno/point.h"
#include "toolkit/controls/anchor.h"
#include "toolkit/controls/creation_mode.h"
#include "toolkit/controls/listener.h"
#include "toolkit/forms/key.h"
#include "toolkit/graphics/color.h"
#include "toolkit/graphics/cursor.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/picture.h"

namespace vestor {

class Canvas;
class Container;
class Form;
class Properties;

/// The base of every skinned control. It lives in one container, which must outlive it and which
/// drives it through the virtual operations. All points are in the form's client area.
class Control : public Listener, kerno::Nocopy {
public:
    /// Places the control while only this part of it exists: a class that overrides `set_rect`
    /// ends its constructor with `relayout`.
    Control(Container& container, std::u16string_view id, CreationMode mode);
    ~Control() override;

    const std::u16string& get_id() const { return id_; }
    CreationMode get_creation_mode() const { return mode_; }
    /// The container that the control lives in.
    Container& get_parent() const { return parent_; }
    /// The container of the control's own children, if it has any.
    virtual Container* get_container() { return nullptr; }
    Form& get_form() const;
    Properties& get_properties() const;

    kerno::Point get_position() const { return position_; }
    kerno::Point get_size() const { return size_; }
    kerno::Point get_design_position() const { return design_position_; }
    kerno::Point get_design_size() const { return design_size_; }
    AnchorMode get_anchor_x() const { return anchor_x_; }
    AnchorMode get_anchor_y() const { return anchor_y_; }
    virtual kerno::Point get_min_size() const { return design_size_; }
    virtual void set_rect(kerno::Point position, kerno::Point size);
    /// Calls `set_rect` with the present rectangle, so that an override lays out its parts again.
    void relayout();

    int get_z_order() const { return z_order_; }
    virtual void set_z_order(int z_order);
    static bool less_z_order(const Control* a, const Control* b);
    static bool less_tab_order(const Control* a, const Control* b);

    /// Both hold only while they hold for the container too.
    bool is_visible() const;
    bool is_enabled() const;
    void set_visible(bool visible);
    void set_enabled(bool enabled);
    /// The container's own flag has changed.
    void update_visibility();
    void update_enabled();
    virtual void on_visibility_changed(bool /*visible*/) {}
    virtual void on_enabled_changed(bool /*enabled*/) {}

    bool has_focus() const;
    virtual bool wants_focus() const { return want_focus_; }
    virtual void set_want_focus(bool want_focus);
    /// The form's window was activated. True when the control took the native keyboard focus.
    virtual bool on_activate() { return false; }
    virtual void on_focus_gained();
    virtual void on_focus_lost(Control* new_focus);

    /// The default draws the skin's "Focus" picture while the control has the focus.
    virtual void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size);
    void invalidate();

    /// Whether this is the enabled control that was last found under the pointer.
    bool is_hot() const;
    virtual bool hit_test(kerno::Point point) const;
    /// Whether a press at the point is watched for tap-and-hold, which is the context gesture.
    virtual bool get_gestures(kerno::Point /*point*/) const { return gestures_; }
    void set_gestures(bool gestures) { gestures_ = gestures; }
    virtual const Cursor& get_cursor() const { return cursor_; }
    virtual void on_pointer_enter() {}
    virtual void on_pointer_move(kerno::Point /*point*/) {}
    virtual void on_pointer_leave(Control* /*new_hot*/) {}
    virtual void on_pointer_down(kerno::Point /*point*/, bool /*double_click*/) {}
    virtual void on_pointer_up(kerno::Point /*point*/, bool /*double_click*/) {}
    virtual void on_context_down(kerno::Point /*point*/, bool /*double_click*/) {}
    virtual void on_context_up(kerno::Point /*point*/, bool /*double_click*/) {}
    virtual void on_alt_pointer_down(kerno::Point /*point*/, bool /*double_click*/) {}
    virtual void on_alt_pointer_up(kerno::Point /*point*/, bool /*double_click*/) {}

    /// These four answer whether they took the input.
    virtual bool on_wheel(kerno::Point /*point*/, int /*notches*/) { return false; }
    virtual bool on_text(std::u16string_view /*text*/) { return false; }
    virtual bool on_key_down(Key /*key*/) { return false; }
    virtual bool on_key_up(Key /*key*/) { return false; }
    static bool is_key_pressed(Key modifier) { return is_modifier_down(modifier); }

    /// Starts the control's one timer anew; it repeats until it is stopped.
    void start_timer(double seconds);
    void stop_timer();
    virtual void on_timer() {}
    virtual void dispatch_timer(int timer_id);

    /// Reads the skin again after it or the language has changed.
    virtual void refresh_skin();

    /// The control's skin properties; `fallback` stands for one that the skin omits.
    int get_int(std::u16string_view name, int fallback = 0) const;
    bool get_bool(std::u16string_view name, bool fallback = false) const;
    int get_int_scaled(std::u16string_view name, int fallback = 0) const;
    kerno::Point get_point(std::u16string_view name, kerno::Point fallback = {}) const;
    Color get_color(std::u16string_view name, Color fallback = {}) const;
    std::u16string get_string(std::u16string_view name, std::u16string_view fallback = {}) const;
    Picture get_picture(std::u16string_view name, const Picture& fallback = {}) const;
    Font get_font(std::u16string_view name, const Font& fallback = {}) const;
    Cursor get_cursor_property(std::u16string_view name, const Cursor& fallback = {}) const;
    std::u16string translate(std::u16string_view key, std::u16string_view fallback) const;

    void on_focus_request() override {}

private:
    Listener* next_listener() const override;
    void read_common_properties();
    void give_up_focus();
    std::u16string_view skin_section() const;
    std::u16string_view skin_key() const;

    CreationMode mode_;
    Container& parent_;
    std::u16string id_;
    std::u16string kind_name_;
    kerno::Point position_;
    kerno::Point size_;
    kerno::Point design_position_;
    kerno::Point design_size_;
    AnchorMode anchor_x_ = AnchorMode::MinSide;
    AnchorMode anchor_y_ = AnchorMode::MinSide;
    Cursor cursor_;
    Picture focus_picture_;
    int z_order_ = 0;
    int tab_order_ = 0;
    int timer_id_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool want_focus_ = true;
    bool gestures_ = false;
};

}  // namespace vestor
