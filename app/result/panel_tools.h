#pragma once

#include <string>
#include <string_view>

#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/controls/control_panel.h"

/// The number line: the typed text, with a button that phones it and one that erases it.
class PanelTools : public vestor::ControlPanel {
public:
    PanelTools(vestor::Container& container, std::u16string_view id);

    const std::u16string& get_text() const { return status_.get_text(); }
    void set_text(const std::u16string& text);

    bool is_selected() const { return status_selected_.is_visible(); }
    void set_selected(bool selected);

    void on_click(Control& sender, const vestor::ClickEvent& event) override;

private:
    vestor::ControlButton call_;
    vestor::ControlButton erase_;
    vestor::ControlFrame status_;
    vestor::ControlFrame status_selected_;
};
