#pragma once

#include "app/dialogs/about_controls.h"
#include "toolkit/menus/control_menu_main.h"

namespace dialogs {

/// The about box. The skin form's "btnOk" closes it.
class FormAbout final : public vestor::Form, AboutControls {
public:
    FormAbout(Form* owner, vestor::Properties& properties, std::u16string_view skin_form,
              std::u16string_view product);

    void on_click(vestor::Control& sender, const vestor::ClickEvent& event) override;

private:
    vestor::ControlMenuMain menu_main_;
};

}  // namespace dialogs
