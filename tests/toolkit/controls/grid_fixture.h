/*
 * Puts a grid on a running form and turns what it reports into plain lists that a test can
 * compare. The grid draws its text and counts from FixtureRows and its sizes from the fields of
 * FixtureGrid, so a test changes those fields and then has the grid take them up. The form is
 * opened with the fixture as listener; clicks, actions and header clicks share one list, which
 * keeps their order.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/toolkit/controls/painted_area.h"
#include "tests/toolkit/controls/scroll_kinds.h"
#include "toolkit/controls/control_grid_filter.h"

namespace test {

/// Rows that all read the same, and that note which of them were asked for.
struct FixtureRows : vestor::ControlGridFilter::Filter {
    std::u16string get_text(int /*column*/, int row,
                            vestor::ControlGridFilter::Ranges& ranges) const override {
        // A request outside 0 to count - 1 fails the test but is still answered, so the grid
        // carries on and the bad row shows up in asked.
        EXPECT_TRUE(row >= 0 && row < count) << "Asked for row " << row;
        asked.push_back(row);
        ranges = matches;
        return text;
    }
    int get_row_count() const override { return count; }
    int get_column_count() const override { return columns; }

    int count = 20;
    int columns = 1;
    std::u16string text;
    vestor::ControlGridFilter::Ranges matches;
    mutable std::vector<int> asked;
};

/// A grid whose overridable sizes a test can set.
struct FixtureGrid : vestor::ControlGridFilter {
    using ControlGridFilter::ControlGridFilter;

    int get_header_height() const override { return header_height; }
    int get_cell_band_width(int /*row*/) const override { return band_width; }
    // at() throws when the grid has more columns than widths, so rows.columns and widths have to
    // change together.
    int get_column_width(int column) const override { return widths.at(column); }
    void on_cell_band_press(const vestor::GridEvent& event) override { band_row = event.row; }

    int header_height = 0;
    int band_width = 0;
    int band_row = none;
    std::vector<int> widths{-1};
};

/// A running form with a grid at its origin, 110 by 100, whose rows are 20 high and whose bars are
/// 10 thick. The selected row is blue and the highlighted one green.
class GridTest : public PocketPcTest, public vestor::Listener {
protected:
    GridTest() {
        grid.set_filter(&rows);
        run(form);
    }

    static std::string skin(const std::string& grid_properties = {},
                            const std::string& bar_properties = {}) {
        // The caller's properties come after the defaults, so that naming ItemHeight again, for
        // one, replaces the 20. Upright and Level use the template in scroll_kinds, which is
        // therefore put first.
        return skin_with(R"(control grid {
            point Size = 110, 100
            int Gestures = 1
            int ItemHeight = 20
            int ScrollWidth = 10
            string KindScroll = "Upright"
            string KindHScroll = "Level"
            font ItemNormal = "12 1 0 0 Roboto"
            picture ItemSelection = solid #0000FF
            picture ItemHighlight = solid #00FF00 )" +
                             grid_properties + "}",
                         std::string(scroll_kinds) + "kind Upright { use bar(1) " + bar_properties +
                             "} kind Level { use bar(0) " + bar_properties + "}");
    }

    POINT at(int x, int y) const { return on_screen(form, {x, y}); }

    void on_item_click(vestor::Control& /*sender*/, const vestor::GridEvent& event) override {
        record("click", event);
        // Runs after the event is recorded, so a hook that opens a modal screen or changes the
        // rows leaves the record intact.
        during_click();
    }
    void on_item_action(vestor::Control& /*sender*/, const vestor::GridEvent& event) override {
        record("action", event);
    }
    void on_header_click(vestor::Control& /*sender*/,
                         const vestor::GridHeaderEvent& event) override {
        events.push_back("header " + std::to_string(event.column));
    }
    void on_selection_changed(vestor::Control& /*sender*/) override {
        // The callback carries no row, so the new one is read back from the grid; -1 means that
        // the selection was cleared.
        selections.push_back(grid.selected_row());
    }

    FixtureRows rows;
    std::vector<std::string> events;
    vestor::GridEvent last_event;
    std::vector<int> selections;
    // Does nothing by default rather than being empty, since calling an empty std::function
    // throws.
    std::function<void()> during_click = [] {};
    vestor::Form& form = open(skin(), this);
    FixtureGrid& grid = add<FixtureGrid>(form, u"grid");

private:
    void record(const std::string& name, const vestor::GridEvent& event) {
        events.push_back(name + " " + std::to_string(event.column) + "," +
                         std::to_string(event.row));
        last_event = event;
    }
};

}  // namespace test
