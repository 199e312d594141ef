#pragma once

#include "app/panels/panel_filter_buttons_base.h"

/// The keypad that mirrors the phone's own: its digit keys press the keys on the screen.
class PanelFilterSmartphone final : public PanelFilterButtonsBase {
public:
    PanelFilterSmartphone(vestor::Form& form, std::u16string_view id, PanelResult& result);

    void refilter() override;
    bool on_key_down(vestor::Key key) override;

private:
    using PanelFilterButtonsBase::on_timer;
    void on_timer(kerno::Timer& /*timer*/) override { click_current_cell(true); }
};
