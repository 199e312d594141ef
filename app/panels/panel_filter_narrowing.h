#pragma once

#include <vector>

#include "app/panels/panel_filter.h"

/// A panel that lists only the contacts that it accepts.
class PanelFilterNarrowing : public PanelFilter {
public:
    using PanelFilter::PanelFilter;

    int get_row_count() const override { return static_cast<int>(indices_.size()); }
    const ContactItem& get_item(int row) const override;

protected:
    /// Chooses the rows anew and shows them with none selected.
    void narrow();

private:
    std::vector<int> indices_;  // Into the document's contacts.
};
