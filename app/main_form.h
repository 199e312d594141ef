#pragma once

#include "app/panels/panel_filter_boxes.h"
#include "app/panels/panel_filter_none.h"
#include "app/panels/panel_filter_smartphone.h"
#include "app/panels/panel_filter_t.h"
#include "app/usable_skin.h"
#include "toolkit/forms/form.h"
#include "toolkit/menus/control_menu_main.h"
#include "toolkit/menus/menu_main_button.h"

/// The program's window: the result panel above one of the four filter panels, and the menu.
///
/// Input goes to the active filter panel first, keys then to the result panel, and what neither
/// takes to the control that has the focus.
class MainForm final : public vestor::Form, public Document::View {
public:
    explicit MainForm(vestor::Properties& properties);
    ~MainForm() override;

    void on_command(std::u16string_view name) override;
    void on_fill_menu(vestor::MenuEntry& entry) override;

    bool on_text(std::u16string_view text) override;
    bool on_key_down(vestor::Key key) override;
    bool on_key_up(vestor::Key key) override;
    void set_rect(kerno::Point position, kerno::Point size) override;

    void update(const Hint& hint) override;

private:
    /// Makes the form the document's first view, ahead of the members that follow it.
    struct Attachment {
        explicit Attachment(View& view) { document().attach(&view); }
    };

    /// Shows the panel that the settings name, with nothing typed and nothing selected.
    void select_panel();
    void choose_layout(std::u16string_view name);
    void choose_skin(std::u16string_view title);
    void choose_language(std::u16string_view title);
    /// Loads both into `trial`; true when the form could change to them.
    bool can_take(vestor::Properties& trial, std::u16string_view skin,
                  std::u16string_view language) const;
    void show_about(std::u16string_view language_path);

    /// Null while the members below are built and while they are destroyed: nothing reaches them.
    PanelFilter* active_ = nullptr;

    const SkinKinds scroll_bar_kinds_ = scroll_bar_kinds(get_properties());

    Attachment attachment_{*this};
    vestor::ControlMenuMain main_menu_;
    vestor::MenuMainButton left_soft_key_;
    vestor::MenuMainSubMenu right_soft_key_;
    PanelResult result_{*this, u"Result"};
    PanelFilterNone filter_none_{*this, u"FilterNone", result_};
    PanelFilterBoxes filter_boxes_{*this, u"FilterBoxes", result_};
    PanelFilterSmartphone filter_smartphone_{*this, u"FilterSmartphone", result_};
    PanelFilterT filter_t_{*this, u"FilterT", result_};
};
