#pragma once

#include "toolkit/controls/button_impl/menu_impls.h"
#include "toolkit/controls/control_subclass.h"

namespace vestor {

/// Shows the title bar's Done button for as long as it lives, and makes it click `button`.
class DoneButton final : ControlSubclass {
public:
    explicit DoneButton(ControlButtonBase& button);
    ~DoneButton() override;

private:
    LRESULT on_window_message(UINT message, WPARAM wparam, LPARAM lparam, bool& pass_on) override;

    ControlButtonBase& button_;
    HWND window_;
};

/// The OK button of a Pocket PC without soft keys is the Done button.
class ControlButtonImplOKPocket final : public ControlButtonImpl {
public:
    explicit ControlButtonImplOKPocket(ControlButtonBase& owner)
        : ControlButtonImpl(owner, off_form), done_(owner) {}

private:
    DoneButton done_;
};

/// With soft keys it is the OK key as well.
class ControlButtonImplMenu5PocketOK final : public ControlButtonImplMenu5Pocket {
public:
    explicit ControlButtonImplMenu5PocketOK(ControlButtonBase& owner)
        : ControlButtonImplMenu5Pocket(owner, ok_key_group, off_form), done_(owner) {}

private:
    DoneButton done_;
};

}  // namespace vestor
