/*
 * Gives each event a default handler that hands it to the next listener. The chain is followed one
 * link at a time: a handler that is not overridden forwards the event, and an override ends the
 * climb unless it calls the base version. The sender stays the control that raised the event,
 * however far it travels.
 */
#include "toolkit/controls/listener.h"

namespace vestor {

template <class Event, class... Arguments>
void Listener::pass_on(Event event, Arguments&... arguments) {
    // The call through the member pointer is virtual, so the next listener's override runs.
    // Arguments travel by reference, which lets entries appended in on_fill_menu reach the caller.
    if (Listener* const next = next_listener()) {
        (next->*event)(arguments...);
    }
}

void Listener::on_click(Control& sender, const ClickEvent& event) {
    pass_on(&Listener::on_click, sender, event);
}

void Listener::on_item_click(Control& sender, const GridEvent& event) {
    pass_on(&Listener::on_item_click, sender, event);
}

void Listener::on_item_action(Control& sender, const GridEvent& event) {
    pass_on(&Listener::on_item_action, sender, event);
}

void Listener::on_item_edited(Control& sender, const GridEditEvent& event) {
    pass_on(&Listener::on_item_edited, sender, event);
}

void Listener::on_header_click(Control& sender, const GridHeaderEvent& event) {
    pass_on(&Listener::on_header_click, sender, event);
}

void Listener::on_header_action(Control& sender, const GridHeaderEvent& event) {
    pass_on(&Listener::on_header_action, sender, event);
}

void Listener::on_selection_changed(Control& sender) {
    pass_on(&Listener::on_selection_changed, sender);
}

void Listener::on_scroll(Control& sender) { pass_on(&Listener::on_scroll, sender); }

void Listener::on_value_drag(Control& sender, double value) {
    pass_on(&Listener::on_value_drag, sender, value);
}

void Listener::on_value_changed(Control& sender) { pass_on(&Listener::on_value_changed, sender); }

void Listener::on_text_changed(Control& sender) { pass_on(&Listener::on_text_changed, sender); }

void Listener::on_focus_request() { pass_on(&Listener::on_focus_request); }

void Listener::on_command(std::u16string_view command) { pass_on(&Listener::on_command, command); }

void Listener::on_fill_menu(MenuEntry& entry) { pass_on(&Listener::on_fill_menu, entry); }

}  // namespace vestor
