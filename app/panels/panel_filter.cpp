/*
 * Holds what the typing panels share: the reaction to document notices, the selection helpers and
 * the editing of the typed text. The constructor attaches the panel to the document, so a panel
 * gets notices even while hidden. The text and the selection belong to the result panel, which the
 * helpers change.
 */
#include "app/panels/panel_filter.h"

#include "foundation/kerno/characters.h"
#include "toolkit/forms/form.h"

PanelFilter::PanelFilter(vestor::Form& form, std::u16string_view id, PanelResult& result)
    : ControlPanel(form, id, vestor::CreationMode::FromForm, &form.get_properties()),
      result_(result) {
    document().attach(this);
}

void PanelFilter::update(const Hint& hint) {
    // The text is emptied first, since `refilter()` builds the rows from it.
    if (hint.erase_text) {
        result_.retype({});
    }
    if (hint.sort_order || hint.contacts || hint.erase_text) {
        result_.reset_selection();
        refilter();
    }
}

bool PanelFilter::drop_selection() {
    const bool selected = result_.has_selection();
    if (selected) {
        result_.reset_selection();
    }
    return selected;
}

bool PanelFilter::select_number_line() {
    if (result_.has_selection()) {
        return false;
    }
    result_.tools().set_selected(true);
    return true;
}

void PanelFilter::append_text(std::u16string_view text) {
    result_.retype(result_.get_text() + kerno::to_upper(std::u16string(text)));
}

// Does nothing when the text is already empty.
void PanelFilter::erase_last_character() {
    if (const std::u16string& text = result_.get_text(); !text.empty()) {
        result_.retype(text.substr(0, text.size() - 1));
    }
}
