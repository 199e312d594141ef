#pragma once

#include <memory>
#include <string_view>

#include "foundation/kerno/timer.h"
#include "toolkit/controls/control_panel_auto_scroll.h"
#include "toolkit/controls/grid/column_offsets.h"
#include "toolkit/controls/grid/grid_selection_strategy.h"
#include "toolkit/graphics/look.h"

namespace vestor {

/// A scrolling table with rows of one height. It owns no data: a derived class paints the cells and
/// brings a selection strategy, which also counts the rows and the columns. Nothing that the grid
/// does takes longer with more rows.
class ControlGrid : public ControlPanelAutoScroll,
                    public virtual GridSelectionStrategy,
                    kerno::Timer::Listener {
public:
    /// Lays nothing out: the concrete grid calls `refresh` once it can count.
    ControlGrid(Container& container, std::u16string_view id, CreationMode mode);
    ~ControlGrid() override;

    /// Must follow every change of the counts or the sizes. Painting after a change of the column
    /// count without it is fatal.
    void refresh();

    /// The first visible row.
    int get_scroll_position() const { return vertical_bar().get_scroll_position(); }
    void set_scroll_position(int row) { vertical_bar().set_position(row); }
    /// Up for a negative count. A page is the rows that show whole.
    void scroll_pages(int count);
    void scroll_row_into_view(int row) override;
    void scroll_cell_into_view(int column) override;

    /// Asked for row 0 only. With a height of 0 or less no row shows.
    virtual int get_row_height(int /*row*/) const { return row_height_; }
    virtual int get_header_height() const { return 0; }
    /// A negative width asks for that many shares of what the other columns leave.
    virtual int get_column_width(int /*column*/) const { return -1; }
    /// Of the band at the left of column 0, in which a press is only an `on_cell_band_press`.
    virtual int get_cell_band_width(int /*row*/) const { return 0; }
    virtual const Look& get_item_look(bool selected, bool highlighted, int column, int row) const;
    const Look& get_state_look(bool selected, bool highlighted) const;
    const Look& get_header_look() const { return header_normal_; }

    void set_rect(kerno::Point position, kerno::Point size) override;
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    bool hit_test(kerno::Point point) const override;
    void refresh_skin() override;
    void on_scroll(Control& sender) override;
    void on_focus_lost(Control* new_focus) override;
    /// The context-menu key, and the action key held long, act like a tap-and-hold on the
    /// selection.
    bool on_key_down(Key key) override;
    bool on_key_up(Key key) override;

    // A class that overrides one of the same names below needs the same declaration for it.
    using Control::on_header_action;
    using Control::on_header_click;
    using Control::on_item_action;
    using Control::on_item_click;
    using Control::on_item_edited;
    using Control::on_selection_changed;
    using Control::on_timer;

protected:
    virtual void paint_cell(int column, int row, Canvas& canvas, kerno::Point position,
                            kerno::Point size, bool selected, bool highlighted) = 0;
    virtual void paint_header_cell(int /*column*/, Canvas& /*canvas*/, kerno::Point /*position*/,
                                   kerno::Point /*size*/) {}
    /// Replaces the font of every item look, until the skin is read again.
    virtual void set_item_font(const Font& font);

    /// These raise the listener's event of the same name, whose handler may change the rows or run
    /// a modal screen. Below the last row, the event's row is the row count.
    virtual void on_item_click(const GridEvent& event) { on_item_click(*this, event); }
    virtual void on_item_action(const GridEvent& event) { on_item_action(*this, event); }
    virtual void on_item_edited(const GridEditEvent& event) { on_item_edited(*this, event); }
    virtual void on_header_click(const GridHeaderEvent& event) { on_header_click(*this, event); }
    virtual void on_header_action(const GridHeaderEvent& event) { on_header_action(*this, event); }
    virtual void on_cell_band_press(const GridEvent& /*event*/) {}
    void on_selection_changed() override;
    void on_highlight_changed() override { invalidate(); }

private:
    class Painter;

    void on_timer(kerno::Timer& timer) override;
    void load_properties();
    void raise_selection_action();
    const Picture& state_background() const;

    Picture normal_;
    Picture highlighted_;
    Picture disabled_;
    int row_height_ = 0;
    ColumnOffsets columns_;
    kerno::Timer long_press_timer_{*this};
    Look item_normal_;
    Look item_selection_;
    Look item_highlight_;
    Look item_selection_highlight_;
    Look header_normal_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace vestor
