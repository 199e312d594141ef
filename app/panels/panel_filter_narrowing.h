#pragma once

#include <vector>

#include "app/panels/panel_filter.h"
#include "app/search/name_pattern.h"

/// A panel that lists the contacts that its pattern matches, and all while nothing is typed.
class PanelFilterNarrowing : public PanelFilter {
public:
    using PanelFilter::PanelFilter;

    int get_row_count() const override { return static_cast<int>(indices_.size()); }
    const ContactItem& get_item(int row) const override;
    void match(std::u16string_view name, Ranges& ranges) const override;

protected:
    /// What the typed text stands for. Valid until that text changes.
    virtual NamePattern pattern() const = 0;

    /// Chooses the rows anew and shows them with none selected.
    void narrow();

private:
    std::vector<int> indices_;  // Into the document's contacts.
};
