#pragma once

#include <string_view>

#include "toolkit/controls/container.h"
#include "toolkit/controls/control.h"

namespace vestor {

/// A control that holds other controls: those of the skin form that its "FormTemplate" names, and
/// those that code makes in its container. Their events climb through the panel. It is a focus
/// scope: Tab, Up and Down leave it only when they wrap.
class ControlPanel : public Control {
public:
    /// The children read `properties`, by default those that the panel itself reads.
    ControlPanel(Container& container, std::u16string_view id, CreationMode mode,
                 Properties* properties = nullptr);

    /// Where the panel's children live.
    Container& children() { return children_; }
    Container* get_container() override { return &children_; }

    /// Places the children by their anchors, even when the rectangle is unchanged.
    void set_rect(kerno::Point position, kerno::Point size) override;
    kerno::Point get_min_size() const override;
    void refresh_skin() override;
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    /// A panel is hit through its children, and where its background is opaque.
    bool hit_test(kerno::Point point) const override;
    bool get_gestures(kerno::Point point) const override;

    /// Makes this panel, and each one above it, the focus control of its container.
    void on_focus_request() override;
    bool on_activate() override;
    void on_focus_gained() override;
    void on_focus_lost(Control* new_focus) override;
    void on_visibility_changed(bool visible) override;
    void on_enabled_changed(bool enabled) override;

    void on_pointer_move(kerno::Point point) override;
    void on_pointer_leave(Control* new_hot) override;
    void on_pointer_down(kerno::Point point, bool double_click) override;
    void on_pointer_up(kerno::Point point, bool double_click) override;
    void on_context_down(kerno::Point point, bool double_click) override;
    void on_context_up(kerno::Point point, bool double_click) override;
    void on_alt_pointer_down(kerno::Point point, bool double_click) override;
    void on_alt_pointer_up(kerno::Point point, bool double_click) override;
    bool on_wheel(kerno::Point point, int notches) override;
    bool on_text(std::u16string_view text) override;
    bool on_key_down(Key key) override;
    bool on_key_up(Key key) override;
    void dispatch_timer(int timer_id) override;

protected:
    /// For a panel that places its children itself.
    void set_rect_no_layout(kerno::Point position, kerno::Point size);

private:
    void read_background();

    Container children_;
    Picture background_;
};

}  // namespace vestor
