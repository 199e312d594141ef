/*
 * Opens the view of a stored contact or an editor with empty fields, and returns without doing
 * anything when there is no current shell.
 */
#include "platform/shell/contact_screen.h"

#include "platform/shell/screens/contact_editor.h"
#include "platform/shell/screens/contact_view.h"
#include "platform/shell/shell.h"

namespace platform {

void show_contact_screen(ShownContact& contact) {
    if (Shell::current()) {
        ContactView(contact).run();
    }
}

void show_new_contact_screen(ShownContact& contact) {
    if (Shell::current()) {
        ContactEditor(contact, u"New contact", {}).edit();
    }
}

}  // namespace platform
