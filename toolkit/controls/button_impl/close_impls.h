#pragma once

#include "toolkit/controls/button_impl/menu_impls.h"

namespace vestor {

/// A button on the form that closes it, once the click has been handled.
class ControlButtonImplClosePocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplClosePocket(ControlButtonBase& owner)
        : ControlButtonImpl(owner, on_form) {}

    void on_click(const ClickEvent& event) override;
};

/// A menu entry that does the same.
class ControlButtonCloseSmartphone final : public ControlButtonImplMenuSmartphone {
public:
    explicit ControlButtonCloseSmartphone(ControlButtonBase& owner)
        : ControlButtonImplMenuSmartphone(owner) {}

    void on_click(const ClickEvent& event) override;
};

}  // namespace vestor
