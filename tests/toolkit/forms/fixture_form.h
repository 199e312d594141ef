/*
 * Defines a skin and the two forms that run on it, a list of numbers and a detail form. Typing,
 * the buttons and the order commands change what is to be listed and then go through
 * update_rows(), which rebuilds the rows and refreshes the grid. The grid asks back through the
 * Filter methods, which read rows and typed_, so these two must not get out of step.
 */
#pragma once

#include "foundation/kerno/text.h"
#include "toolkit/controls/control_check_box.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/controls/control_grid_filter.h"
#include "toolkit/forms/form.h"
#include "toolkit/menus/control_menu_main.h"
#include "toolkit/menus/menu_main_button.h"

namespace test {

// Controls without a type, such as grid and MenuMain, belong to members of the classes below that
// carry the same id, so an id has to change in both places. The heights of Main add up: 40 for the
// hint, 110 for the grid and 30 for the buttons make 180.
inline constexpr std::string_view fixture_form_skin = R"(
    template text(look) { font Normal = "9 0 0 0 Roboto"  picture Normal = solid look }
    template caption(title) {
        control caption "Auto.Button" { string Action = "CAPTION"  string Text = title }
        control MenuMain { int WantFocus = 0 }
    }
    kind Part { picture Normal = solid #E3E7EE }
    kind Track { picture Normal = solid #667085 size 10, 10 border 4 }
    template bar() {
        string KindMin = "Part"  string KindMax = "Part"
        string KindSpace = "Part"  string KindTrack = "Track"
    }
    kind Upright { use bar()  int Vertical = 1 }
    kind Level { use bar() }

    form Main {
        point Size = 240, 180
        int StartPosition = 3
        picture Background = solid #FFFFFF
        use caption("Numbers")
        control hint {
            point Size = 240, 40
            use text(#F4F6FA)
            int Wrap = 1
            string Text = "Type digits to keep only the numbers that have them, and open one."
        }
        control grid {
            point Position = 0, 40  point Size = 240, 110
            string AnchorY = "BOTH_SIDE"
            int ItemHeight = 20  int ScrollWidth = 10
            string KindScroll = "Upright"  string KindHScroll = "Level"
            font ItemNormal = "10 0 0 0 Roboto"
            color ItemFiltered = #D64545
            picture ItemSelection = solid #A0C0FF
        }
        template at_bottom(x) {
            point Position = x, 150  point Size = 118, 30
            string AnchorY = "MAX_SIDE"
            use text(#E3E7EE)
            int TabOrder = 1
        }
        control even {
            use at_bottom(0)
            string Text = "Even"
            font CheckedNormal = "9 1 0 0 Roboto"  picture CheckedNormal = solid #1E9E5A
        }
        control clear "Auto.Button" { use at_bottom(122)  string Text = "Clear" }
    }

    form Detail {
        point Size = 160, 80
        int StartPosition = 2
        picture Background = solid #2F6FED
        use caption("Detail")
        control ok "Auto.Button" { string Action = "BUTTON_OK"  string Text = "OK" }
    })";

class DetailForm : public vestor::Form {
public:
    explicit DetailForm(Form& owner) : Form(&owner, owner.get_properties(), u"Detail") {}

    void on_click(vestor::Control& /*sender*/, const vestor::ClickEvent& /*event*/) override {
        // Closes on a click whoever sent it.
        close();
    }

private:
    vestor::ControlMenuMain menu_main_{*this, u"MenuMain", vestor::CreationMode::FromForm};
};

/// A small program made of every kind of part: it lists the numbers below 100 that have the typed
/// digits, and opens the selected one in a modal form.
class FixtureForm : public vestor::Form, vestor::ControlGridFilter::Filter {
public:
    explicit FixtureForm(vestor::Properties& properties) : Form(nullptr, properties, u"Main") {
        // The filter has to be in place before update_rows() refreshes the grid. Setting it in the
        // body also means that typed_ and falling_, which are declared after the grid, already
        // exist.
        grid.set_filter(this);
        set_focus(&grid);
        update_rows();
    }

    bool on_text(std::u16string_view text) override {
        // Text is added as it comes, digits or not: "1" and then "2" leaves just the row 12, and a
        // letter leaves none until Clear empties the text.
        typed_ += text;
        update_rows();
        return true;
    }

    void on_click(vestor::Control& sender, const vestor::ClickEvent& /*event*/) override {
        if (sender.get_id() == u"clear") {
            typed_.clear();
        }
        update_rows();
    }

    void on_fill_menu(vestor::MenuEntry& menu) override {
        // This is a reference into the menu, so it is filled before the menu grows by another
        // entry.
        vestor::MenuEntry& order = menu.append({u"order", u"Order"});
        order.append({u"rising", u"Rising"}).checked = !falling_;
        order.append({u"falling", u"Falling"}).checked = falling_;
        menu.append({u"exit", u"Exit"});
    }

    void on_command(std::u16string_view command) override {
        if (command == u"open") {
            // The temporary form lives until do_modal() returns.
            DetailForm(*this).do_modal();
        } else if (command == u"exit") {
            close();
        } else {
            // Takes whatever command is left for an order, so a new one needs its own branch above
            // or it would switch the list to rising.
            falling_ = command == u"falling";
            update_rows();
        }
    }

    std::vector<std::u16string> rows;
    vestor::ControlFrame hint{*this, u"hint", vestor::CreationMode::FromForm};
    vestor::ControlGridFilter grid{*this, u"grid", vestor::CreationMode::FromForm};
    vestor::ControlCheckBox even{*this, u"even", vestor::CreationMode::FromForm};

private:
    void update_rows() {
        rows.clear();
        // Even numbers come from stepping by two from 0. An empty typed_ is found at 0 in any
        // text, so it keeps all the numbers; with "7" and Even checked the rows are 70, 72, 74, 76
        // and 78.
        for (int number = 0; number < 100; number += even.is_checked() ? 2 : 1) {
            if (const std::u16string row = kerno::concat(number); row.find(typed_) != row.npos) {
                rows.insert(falling_ ? rows.begin() : rows.end(), row);
            }
        }
        grid.refresh();
    }

    std::u16string get_text(int /*column*/, int row,
                            vestor::ControlGridFilter::Ranges& ranges) const override {
        // The search cannot fail, as rows holds only texts with typed_ in them. The range ends one
        // past the first match: "2" gives {1, 2} in "12" and {0, 1} in "22".
        const auto start = static_cast<int>(rows.at(row).find(typed_));
        ranges.push_back({start, start + static_cast<int>(typed_.size())});
        return rows.at(row);
    }
    int get_row_count() const override { return static_cast<int>(rows.size()); }
    int get_column_count() const override { return 1; }

    std::u16string typed_;
    bool falling_ = false;
    vestor::ControlMenuMain menu_main_{*this, u"MenuMain", vestor::CreationMode::FromForm};
    // Its id is the command that on_command() compares with "open".
    vestor::MenuMainButton open_{*this, u"open", u"Open", 0, vestor::ok_key_group};
    vestor::MenuMainSubMenu menu_{*this, u"menu", u"Menu", 1, vestor::menu_key_group};
};

}  // namespace test
