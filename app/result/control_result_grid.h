#pragma once

#include "app/model/document.h"
#include "app/result/contact_source.h"

/// The list of contacts: an icon and a name in each row, in the font that the settings ask for.
/// A tap on a row opens the contact.
class ControlResultGrid : public vestor::ControlGridFilter, public Document::View {
public:
    ControlResultGrid(vestor::Container& container, std::u16string_view id,
                      vestor::CreationMode mode);

    /// The source must live for as long as it is set. Null empties the grid.
    void set_contact_source(ContactSource* source);

    /// Opens the contact screen, if the row is one of the list.
    void show_contact(int row);

    int get_column_count() const override;
    int get_row_height(int /*row*/) const override { return row_height_; }
    int get_column_width(int column) const override;
    const vestor::Look& get_item_look(bool selected, bool highlighted, int column,
                                      int row) const override;

    bool on_key_down(vestor::Key key) override;
    bool on_key_up(vestor::Key key) override;
    void refresh_skin() override;
    void update(const Hint& hint) override;

protected:
    using ControlGridFilter::on_item_click;

    void paint_cell(int column, int row, vestor::Canvas& canvas, kerno::Point position,
                    kerno::Point size, bool selected, bool highlighted) override;
    void on_item_click(const vestor::GridEvent& event) override { show_contact(event.row); }

private:
    void load_properties();

    ContactSource* source_ = nullptr;
    vestor::Picture icon_;
    vestor::Look item_odd_;
    int row_height_ = 0;
};
