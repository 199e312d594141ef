/*
 * Joins a skinned form with the about controls. The form is the first base, so it exists when the
 * controls look themselves up in it, and every click is passed on to them.
 */
#include "app/dialogs/form_about.h"

namespace dialogs {

FormAbout::FormAbout(Form* owner, vestor::Properties& properties, std::u16string_view skin_form,
                     std::u16string_view product)
    : Form(owner, properties, skin_form),
      AboutControls(*this, product),
      menu_main_(*this, u"MenuMain", vestor::CreationMode::FromForm) {}

void FormAbout::on_click(vestor::Control& sender, const vestor::ClickEvent& /*event*/) {
    if (sender.get_id() == u"btnOk") {
        close();
    }
    AboutControls::on_click(sender);
}

}  // namespace dialogs
