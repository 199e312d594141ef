#pragma once

#include "toolkit/controls/button_impl/control_button_impl.h"

namespace vestor {

/// Shows the button's text as the title of its form's window.
class ControlButtonImplCaptionPocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplCaptionPocket(ControlButtonBase& owner);

    void set_text(std::u16string_view text) override;
};

/// The same on a Smartphone, whose title bar has to be told.
class ControlButtonImplCaptionSmartphone final : public ControlButtonImpl {
public:
    explicit ControlButtonImplCaptionSmartphone(ControlButtonBase& owner);

    void set_text(std::u16string_view text) override;
};

}  // namespace vestor
