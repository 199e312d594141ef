#pragma once

#include <string>
#include <string_view>

#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/forms/form.h"
#include "toolkit/menus/control_menu_main.h"

/// A modal message whose answers are whatever buttons its skin form has.
class FormMessage final : public vestor::Form {
public:
    FormMessage(Form* owner, vestor::Properties& properties, std::u16string_view caption,
                std::u16string_view text, std::u16string_view skin_form);

    /// The id of the button that closed the form; empty when it was closed in another way.
    std::u16string run();

    void on_click(vestor::Control& sender, const vestor::ClickEvent& event) override;

private:
    vestor::ControlMenuMain menu_main_;
    vestor::ControlButton caption_;
    vestor::ControlFrame text_;
    std::u16string result_;
};
