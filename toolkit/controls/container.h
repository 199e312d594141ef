#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kerno/lifetime.h"
#include "toolkit/controls/control.h"

namespace vestor {

enum class PointerKind { Primary, Alt, Context };

/// The children of a form or a panel: places them by their anchors, paints them, routes input to
/// them and keeps the focus among them. Their events go on to the container's listener.
class Container : public Listener {
public:
    /// `section` names the skin form that gives the design size and the children's properties.
    Container(Form& form, Properties& properties, std::u16string_view section, CreationMode mode,
              Listener* listener);
    ~Container() override;

    Form& get_form() const { return form_; }
    Properties& get_properties() const { return properties_; }
    Listener* get_listener() const { return listener_; }
    const std::u16string& get_section() const { return section_; }
    void set_section(std::u16string_view section) { section_ = section; }

    /// Properties of the skin form itself.
    int get_form_int(std::u16string_view name, int fallback = 0) const;
    kerno::Point get_form_point(std::u16string_view name, kerno::Point fallback = {}) const;
    Picture get_form_picture(std::u16string_view name, const Picture& fallback = {}) const;

    /// Makes the "Auto.*" controls that the skin form lists, which the container then owns.
    void create_controls();
    /// Makes those controls anew and has every child read the skin again. Places nothing.
    virtual void refresh_skin();

    /// Controls do these three themselves. Two children with one id are fatal.
    void register_control(Control& control);
    void unregister_control(Control& control);
    void on_z_order_changed() { sort_by_z_order(); }
    Control* find_control(std::u16string_view id) const;

    kerno::Point get_position() const { return position_; }
    kerno::Point get_size() const { return size_; }
    kerno::Point get_design_size() const { return design_size_; }
    /// The design size, grown by what the stretching children need.
    kerno::Point get_min_size() const;
    virtual void set_rect(kerno::Point position, kerno::Point size);
    /// Takes the rectangle and leaves the children where they are.
    void set_rect_fields(kerno::Point position, kerno::Point size);
    void anchor_control(Control& control, kerno::Point position, kerno::Point size) const;
    void relayout();

    bool is_visible() const { return visible_; }
    bool is_enabled() const { return enabled_; }
    void set_visible(bool visible);
    void set_enabled(bool enabled);

    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size);

    /// The focus control has the focus, and hears of it, only while the container is active.
    Control* get_focus() const { return focus_; }
    virtual bool is_focused(const Control& control) const;
    virtual void set_focus(Control* control);
    virtual void set_active(bool active);
    /// False when the focus wrapped around or has nowhere to go: the container above moves on.
    bool move_focus(bool forward);

    /// These go to the focus control and answer whether they were taken. Tab, Up and Down that it
    /// leaves move the focus.
    bool on_activate();
    virtual bool on_text(std::u16string_view text);
    virtual bool on_key_down(Key key);
    virtual bool on_key_up(Key key);
    virtual void on_timer(int timer_id);

    Control* get_hot() const { return hot_; }
    /// True when a control has just become hot.
    bool set_hot(Control* control);
    bool hit_test(kerno::Point point) const;
    bool get_gestures(kerno::Point point) const;
    /// A press captures the topmost child under it until every kind of press is released.
    void on_pointer_press(PointerKind kind, kerno::Point point, bool double_click);
    void on_pointer_release(PointerKind kind, kerno::Point point, bool double_click);
    void on_pointer_move(kerno::Point point);
    void on_pointer_leave();
    bool on_wheel(kerno::Point point, int notches);

protected:
    /// For an owner that those controls still need while they are destroyed.
    void destroy_created_controls();

private:
    Listener* next_listener() const override { return listener_; }
    bool reads_skin() const { return mode_ != CreationMode::NoSkin && !section_.empty(); }
    void read_size();
    void sort_by_z_order();
    /// Visits those of `controls` that are still children when their turn comes: `visit` may add
    /// and remove children, and destroy the container.
    void for_each(const std::vector<Control*>& controls,
                  const std::function<void(Control&)>& visit);
    Control* child_at(kerno::Point point) const;
    void capture_child_at(kerno::Point point);
    void cancel_capture();

    Form& form_;
    Properties& properties_;
    Listener* listener_;
    CreationMode mode_;
    std::u16string section_;
    kerno::Point design_size_;
    kerno::Point position_;
    kerno::Point size_;
    kerno::Point last_pointer_;
    std::vector<Control*> children_;  ///< From the bottom of the z-order up.
    std::vector<std::unique_ptr<Control>> created_;
    Control* focus_ = nullptr;
    Control* hot_ = nullptr;
    Control* captured_ = nullptr;
    std::bitset<3> pressed_;  ///< By `PointerKind`.
    bool visible_ = true;
    bool enabled_ = true;
    bool active_ = false;
    kerno::Lifetime lifetime_;
};

}  // namespace vestor
