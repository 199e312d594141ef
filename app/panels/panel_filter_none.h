#pragma once

#include "app/panels/panel_filter_narrowing.h"

/// The plain-text panel: lists the names with a word that begins with the typed letters.
class PanelFilterNone final : public PanelFilterNarrowing {
public:
    using PanelFilterNarrowing::PanelFilterNarrowing;

    void refilter() override { narrow(); }

    bool on_text(std::u16string_view text) override;
    bool on_key_down(vestor::Key key) override;

private:
    NamePattern pattern() const override { return NamePattern(result().get_text()); }
};
