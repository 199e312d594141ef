/*
 * Puts an icon column in front of the name column that the filtering grid supplies, and opens a
 * contact when its row is tapped. Columns are therefore numbered one higher here than in the base
 * class, which get_column_count() and paint_cell() both allow for. Row height, font and pictures
 * are read from the settings and the skin by load_properties(), at construction and again on each
 * change of skin or font.
 */
#include "app/result/control_result_grid.h"

using vestor::Key;

namespace {

constexpr int icon_column = 0;
constexpr int rest_of_the_width = -1;
constexpr int last_resort_row_height = 40;

}  // namespace

ControlResultGrid::ControlResultGrid(vestor::Container& container, std::u16string_view id,
                                     vestor::CreationMode mode)
    : ControlGridFilter(container, id, mode) {
    // Makes the document's hints arrive in update().
    document().attach(this);
    load_properties();
}

void ControlResultGrid::set_contact_source(ContactSource* source) {
    source_ = source;
    set_filter(source);
}

void ControlResultGrid::show_contact(int row) {
    // PanelResult passes on selected_row() unchecked, so the range is tested here. With no rows,
    // source_ is not touched.
    if (row >= 0 && row < get_row_count()) {
        document().contacts.show(source_->get_item(row));
    }
}

int ControlResultGrid::get_column_count() const {
    return ControlGridFilter::get_column_count() + 1;
}

bool ControlResultGrid::on_key_down(Key key) {
    // With no row selected, Up and Down page through the list instead of moving a selection.
    if (!has_selection() && (key == Key::Up || key == Key::Down)) {
        scroll_pages(key == Key::Up ? -1 : 1);
        return true;
    }
    // Past the filtering grid, whose Left, Right and Enter belong to the panels here.
    return ControlGrid::on_key_down(key);  // NOLINT(bugprone-parent-virtual-call)
}

bool ControlResultGrid::on_key_up(Key key) {
    if (key == Key::Left) {
        select_row(none);
    }
    return key == Key::Left;
}

void ControlResultGrid::refresh_skin() {
    ControlGridFilter::refresh_skin();
    load_properties();
}

void ControlResultGrid::update(const Hint& hint) {
    if (hint.font) {
        // The new measures must be loaded before the rows are laid out with them.
        refresh_skin();
        refresh();
    }
}

int ControlResultGrid::get_column_width(int column) const {
    return column == icon_column ? icon_.get_size().x : rest_of_the_width;
}

const vestor::Look& ControlResultGrid::get_item_look(bool selected, bool highlighted,
                                                     int /*column*/, int row) const {
    // Rows 1, 3, 5 and so on have their own look, which gives way to that of a selection.
    return row % 2 == 1 && !selected ? item_odd_ : get_state_look(selected, highlighted);
}

void ControlResultGrid::paint_cell(int column, int row, vestor::Canvas& canvas,
                                   kerno::Point position, kerno::Point size, bool selected,
                                   bool highlighted) {
    if (column == icon_column) {
        // The row's background goes first, since the icon is drawn over it.
        get_item_look(selected, highlighted, column, row).picture.draw(canvas, position, size);
        icon_.draw(canvas, position, size);
    } else {
        // Column 1 here is column 0 of the base class.
        ControlGridFilter::paint_cell(column - 1, row, canvas, position, size, selected,
                                      highlighted);
    }
}

void ControlResultGrid::load_properties() {
    const Settings& settings = document().settings;
    row_height_ = get_int_scaled(settings.font_size + u"Cell");
    if (row_height_ <= 0) {
        // Names the base class because the override would just return the unusable row_height_. If
        // the base has no height either, 40 keeps the row height above zero.
        const int item_height = ControlGridFilter::get_row_height(0);
        row_height_ = item_height > 0 ? item_height : last_resort_row_height;
    }
    set_item_font(get_font(settings.font_size + (settings.font_bold ? u"Bold" : u"")));
    icon_ = get_picture(u"Icon");
    item_odd_.load(*this, u"ItemOdd", &get_state_look(false, false));
}
