#pragma once

#include "toolkit/controls/control.h"

namespace vestor {

/// Gives its form a menu bar for as long as it lives. It shows nothing itself.
class ControlMenuMain : public Control {
public:
    ControlMenuMain(Container& container, std::u16string_view id, CreationMode mode);
    ~ControlMenuMain() override;

    void paint(Canvas& /*canvas*/, kerno::Point /*position*/, kerno::Point /*size*/) override {}
    bool hit_test(kerno::Point /*point*/) const override { return false; }
};

}  // namespace vestor
