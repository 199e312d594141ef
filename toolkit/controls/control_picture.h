#pragma once

#include <string_view>

#include "toolkit/controls/control_button.h"

namespace vestor {

/// Shows one picture, shrunk to fit in proportion and never enlarged. It has a button's properties
/// and platform part, but draws nothing of the button, takes no focus, and taps pass through.
class ControlPicture : public ControlButton {
public:
    ControlPicture(Container& container, std::u16string_view id, CreationMode mode);

    void set_picture(const Picture& picture);

    bool hit_test(kerno::Point /*point*/) const override { return false; }
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    void refresh_skin() override;

private:
    void load_properties();

    Picture picture_;
    HAlignment picture_h_alignment_ = HAlignment::Center;
    VAlignment picture_v_alignment_ = VAlignment::Center;
};

}  // namespace vestor
