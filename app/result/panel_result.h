#pragma once

#include "app/result/control_result_grid.h"
#include "app/result/panel_tools.h"

/// The number line above the list of contacts. It holds what all filter panels share: the typed
/// text, and the selection, which is the number line, one row, or neither.
class PanelResult : public vestor::ControlPanel {
public:
    PanelResult(vestor::Form& form, std::u16string_view id);

    PanelTools& tools() { return tools_; }
    ControlResultGrid& grid() { return grid_; }

    const std::u16string& get_text() const { return tools_.get_text(); }
    void set_text(const std::u16string& text) { tools_.set_text(text); }
    /// Sets the text of a new search, whose list starts again at the top, at its first match.
    void retype(const std::u16string& text);

    bool has_selection() const { return grid_.has_selection() || tools_.is_selected(); }
    void reset_selection();
    void select_first_visible_row() { grid_.select_row(grid_.get_scroll_position()); }

    void set_contact_source(ContactSource* source) { grid_.set_contact_source(source); }

    /// Enter acts on the selection; Up and Down move it between the number line and the rows.
    bool on_key_down(vestor::Key key) override;
    void on_selection_changed(Control& sender) override;
    void set_rect(kerno::Point position, kerno::Point size) override;

private:
    PanelTools tools_;
    ControlResultGrid grid_;
};
