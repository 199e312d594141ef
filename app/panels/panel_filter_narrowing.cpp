/*
 * Maps grid rows to contacts through indices_, which narrow() fills with every position for empty
 * text and with the search result otherwise.
 */
#include "app/panels/panel_filter_narrowing.h"

#include <numeric>

const ContactItem& PanelFilterNarrowing::get_item(int row) const {
    return document().contacts[indices_[row]];
}

void PanelFilterNarrowing::match(std::u16string_view name, Ranges& ranges) const {
    pattern().find_all(name, ranges);
}

void PanelFilterNarrowing::narrow() {
    const ContactList& contacts = document().contacts;
    if (result().get_text().empty()) {
        indices_.resize(contacts.size());
        std::iota(indices_.begin(), indices_.end(), 0);
    } else {
        indices_ = contacts.search(pattern());
    }
    // The old row number may now stand for another contact, so no selection is carried over.
    grid().select_row(ControlResultGrid::none);
    grid().refresh();
}
