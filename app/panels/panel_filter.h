#pragma once

#include "app/model/document.h"
#include "app/result/contact_source.h"
#include "app/result/panel_result.h"

/// A way of typing, and the contacts that it finds. The main form shows one panel at a time and
/// offers it the keys first; the typed text itself lives in the result panel.
class PanelFilter : public vestor::ControlPanel, public ContactSource, public Document::View {
public:
    /// `result` must outlive the panel.
    PanelFilter(vestor::Form& form, std::u16string_view id, PanelResult& result);

    /// Builds the rows anew from the typed text.
    virtual void refilter() {}

    void update(const Hint& hint) override;

    // A panel drives its children itself: no key is passed on to them.
    bool on_text(std::u16string_view /*text*/) override { return false; }
    bool on_key_down(vestor::Key /*key*/) override { return false; }
    bool on_key_up(vestor::Key /*key*/) override { return false; }

protected:
    PanelResult& result() const { return result_; }
    ControlResultGrid& grid() const { return result_.grid(); }

    /// Resets the selection if there is one, and tells whether there was.
    bool drop_selection();
    /// Selects the number line unless something is selected, and tells whether it did.
    bool select_number_line();

    /// Both change the typed text as a new search, whose list starts at its first match.
    void append_text(std::u16string_view text);
    void erase_last_character();

private:
    PanelResult& result_;
};
