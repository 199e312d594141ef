#pragma once

#include <string>
#include <string_view>

#include "app/contacts/contact_item.h"
#include "toolkit/controls/control_grid_filter.h"

/// The contacts that a filter panel lists, as rows of one column for the result grid.
class ContactSource : public vestor::ControlGridFilter::Filter {
public:
    using Ranges = vestor::ControlGridFilter::Ranges;

    std::u16string get_text(int /*column*/, int row, Ranges& ranges) const override {
        const ContactItem& item = get_item(row);
        match(item.search_name, ranges);
        return item.display_name;
    }

    int get_column_count() const override { return 1; }

    /// `row` is below the row count.
    virtual const ContactItem& get_item(int row) const = 0;

    /// Appends the stretches of an upper-case name that the typed text matches.
    virtual void match(std::u16string_view name, Ranges& ranges) const = 0;
};
