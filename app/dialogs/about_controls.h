#pragma once

#include <string>
#include <string_view>

#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/controls/control_picture.h"
#include "toolkit/forms/form.h"

namespace dialogs {

/// The about box's product text, its partner's logo, and the buttons that open web pages.
///
/// A distributor names the partner under "Portal" in "%app_path%/portal.txt". The language file
/// then gives that name followed by "_LOGO_S", "_LOGO_M" and "_LOGO_URL" the two logos and the
/// address.
class AboutControls {
public:
    AboutControls(vestor::Form& form, std::u16string_view product);

    void on_click(const vestor::Control& sender) const;

private:
    vestor::Picture load_logo(std::u16string_view suffix, const char* name_in_log) const;
    void show_logo();

    const vestor::Properties& texts_;
    vestor::ControlFrame product_;
    vestor::ControlPicture logo_;
    vestor::ControlButton partner_link_;
    vestor::ControlButton maker_link_;
    std::u16string partner_;
};

}  // namespace dialogs
