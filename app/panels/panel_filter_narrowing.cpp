#include "app/panels/panel_filter_narrowing.h"

const ContactItem& PanelFilterNarrowing::get_item(int row) const {
    return document().contacts[indices_[row]];
}

void PanelFilterNarrowing::narrow() {
    const ContactList& contacts = document().contacts;
    indices_.clear();
    indices_.reserve(contacts.size());
    for (int index = 0; index < contacts.size(); ++index) {
        if (accepts(contacts[index])) {
            indices_.push_back(index);
        }
    }
    grid().select_row(ControlResultGrid::none);
    grid().refresh();
}
