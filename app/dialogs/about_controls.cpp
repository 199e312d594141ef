/*
 * Fills the about box's controls and opens the web page behind a clicked button. The partner's
 * name, read once at construction, is the prefix of the text keys for both logos and the address.
 * A click is matched by the identity of the control, so clicks on other controls have no effect
 * here.
 */
#include "app/dialogs/about_controls.h"

#include "foundation/kerno/string_translator.h"
#include "foundation/os/log.h"
#include "foundation/os/open_url.h"
#include "toolkit/skin/properties.h"

namespace dialogs {
namespace {

using enum vestor::CreationMode;

// A picture that could not be loaded shows itself by a size of zero.
bool is_loaded(const vestor::Picture& picture) { return picture.get_size() != kerno::Point{}; }

}  // namespace

AboutControls::AboutControls(vestor::Form& form, std::u16string_view product)
    : texts_(form.get_properties()),
      product_(form, u"frmProduct", FromForm),
      logo_(form, u"frmLOGO", FromForm),
      partner_link_(form, u"btnLOGO", FromForm),
      maker_link_(form, u"btnOrva", FromForm),
      partner_(kerno::StringTranslator(u"%app_path%/portal.txt").translate(u"Portal", u"")) {
    product_.set_text(product);
    // Has to wait for the constructor's body, since the logo keys begin with `partner_`, the last
    // member built.
    show_logo();
}

void AboutControls::on_click(const vestor::Control& sender) const {
    if (&sender == &partner_link_) {
        os::open_url(texts_.translate(partner_ + u"_LOGO_URL"));
    } else if (&sender == &maker_link_) {
        os::open_url(texts_.translate(u"Orva_URL"));
    }
}

vestor::Picture AboutControls::load_logo(std::u16string_view suffix,
                                         const char* name_in_log) const {
    vestor::Picture logo(u"%app_path%/fun", texts_.translate(kerno::concat(partner_, suffix)),
                         true);
    os::log() << "picture " << name_in_log << " = '" << logo.get_size().x << ","
              << logo.get_size().y << "'\n";
    return logo;
}

void AboutControls::show_logo() {
    const vestor::Picture small = load_logo(u"_LOGO_S", "small");
    const vestor::Picture middle = load_logo(u"_LOGO_M", "middle");
    // In a frame of 100 by 40, a picture of 80 by 50 gives a maximum of 100 by 50 and does not
    // fit.
    const bool middle_fits =
        kerno::point_max(middle.get_size(), logo_.get_size()) == logo_.get_size();
    // A middle logo that failed to load has size zero and would pass as fitting, hence the test
    // for loading.
    const vestor::Picture& chosen = is_loaded(middle) && middle_fits ? middle : small;
    if (is_loaded(chosen)) {
        logo_.set_picture(chosen);
    } else {
        logo_.set_visible(false);
        partner_link_.set_visible(false);
    }
}

}  // namespace dialogs
