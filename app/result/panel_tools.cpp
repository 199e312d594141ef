/*
 * Keeps the typed text in two frames, a plain and a selected one, and shows whichever fits, so
 * that visibility itself records the selection.
 */
#include "app/result/panel_tools.h"

#include "app/model/document.h"

using enum vestor::CreationMode;

PanelTools::PanelTools(vestor::Container& container, std::u16string_view id)
    : ControlPanel(container, id, FromForm),
      call_(children(), u"btnCall", FromForm),
      erase_(children(), u"btnErase", FromForm),
      status_(children(), u"frmStatus", FromForm),
      status_selected_(children(), u"frmStatusSelected", FromForm) {
    status_selected_.set_visible(false);
}

void PanelTools::set_text(const std::u16string& text) {
    // Both frames get the text, so set_selected() has nothing to copy.
    status_.set_text(text);
    status_selected_.set_text(text);
}

void PanelTools::set_selected(bool selected) {
    status_.set_visible(!selected);
    status_selected_.set_visible(selected);
}

void PanelTools::on_click(Control& sender, const vestor::ClickEvent& /*event*/) {
    if (&sender == &erase_) {
        // The text is not changed here: the document passes the request on as a hint.
        document().notify({.erase_text = true});
    } else if (&sender == &call_) {
        ContactList::call(get_text());
    }
}
