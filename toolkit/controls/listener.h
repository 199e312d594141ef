#pragma once

#include <string_view>

#include "foundation/kerno/point.h"

namespace vestor {

class Control;
struct MenuEntry;

/// Points are in the form's client area. `flag` is that of the pointer event, set for a double
/// click, and false when a key or a command is the cause.
struct ClickEvent {
    bool flag = false;
    kerno::Point point;
};

struct GridEvent {
    int column = 0;
    int row = 0;
    kerno::Point offset;  ///< Within the cell.
    kerno::Point point;
    bool flag = false;
};

struct GridHeaderEvent {
    int column = 0;
    kerno::Point offset;  ///< Within the column's header.
    kerno::Point point;
    bool flag = false;
};

struct GridEditEvent {
    int column = 0;
    int row = 0;
    bool committed = false;
};

/// Receives the toolkit's events. A control raises one on itself, and it climbs through containers
/// and panels to the form and the form's listener, until an override keeps it.
class Listener {
public:
    virtual ~Listener() = default;

    virtual void on_click(Control& sender, const ClickEvent& event);
    virtual void on_item_click(Control& sender, const GridEvent& event);
    virtual void on_item_action(Control& sender, const GridEvent& event);
    virtual void on_item_edited(Control& sender, const GridEditEvent& event);
    virtual void on_header_click(Control& sender, const GridHeaderEvent& event);
    virtual void on_header_action(Control& sender, const GridHeaderEvent& event);
    virtual void on_selection_changed(Control& sender);
    virtual void on_scroll(Control& sender);
    /// The pointer asks a progress track for a value from 0 to 1.
    virtual void on_value_drag(Control& sender, double value);
    virtual void on_value_changed(Control& sender);
    virtual void on_text_changed(Control& sender);

    /// Asks the panels above to take the focus.
    virtual void on_focus_request();
    /// A menu entry or a soft key was chosen.
    virtual void on_command(std::u16string_view command);
    /// Appends the children of a submenu that is about to be shown.
    virtual void on_fill_menu(MenuEntry& entry);

private:
    /// Where events go from here; they end at null.
    virtual Listener* next_listener() const { return nullptr; }

    template <class Event, class... Arguments>
    void pass_on(Event event, Arguments&... arguments);
};

}  // namespace vestor
