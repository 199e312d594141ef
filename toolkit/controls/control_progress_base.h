#pragma once

#include <algorithm>
#include <string_view>

#include "toolkit/controls/control.h"

namespace vestor {

/// A value from 0 to 1 that the pointer can ask to change. The control never moves the value
/// itself: it raises `on_value_drag`, and its owner decides whether to call `set_value`.
class ControlProgressBase : public Control {
public:
    ControlProgressBase(Container& container, std::u16string_view id, CreationMode mode);

    double get_value() const { return value_; }
    /// Clamps the value, and raises `on_value_changed` if it is a new one.
    void set_value(double value);
    /// The value that a press at `point` asks for.
    virtual double value_at(kerno::Point point) const = 0;

    void on_pointer_down(kerno::Point point, bool double_click) override;
    void on_pointer_move(kerno::Point point) override;
    void on_pointer_up(kerno::Point point, bool double_click) override;
    void refresh_skin() override;

protected:
    virtual void notify_value_drag(double value) { on_value_drag(*this, value); }
    virtual void notify_value_changed() { on_value_changed(*this); }

    const Picture& background() const { return background_; }
    const Picture& state_track() const { return is_enabled() ? track_ : track_disabled_; }

private:
    void load_properties();

    Picture background_;
    Picture track_;
    Picture track_disabled_;
    double value_ = 0.0;
    bool dragging_ = false;
};

/// `value` within 0 to 1; 0 when it is not a number.
constexpr double clamp_double(double value) { return value > 0.0 ? std::min(value, 1.0) : 0.0; }

}  // namespace vestor
