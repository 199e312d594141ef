/*
 * Ends the program if an object dies with its request outstanding, and passes starting and
 * cancelling on to the application's scheduler.
 */
#include "foundation/kerno/active.h"

#include "foundation/os/application.h"
#include "foundation/os/fatal_error.h"

CActive::~CActive() {
    if (active_) {
        os::fatal_error(u"CActive::~CActive()", u"Active object is already active");
    }
}

void CActive::set_active() { os::Application::instance()->scheduler().set_active(*this); }

void CActive::cancel() {
    if (active_) {
        os::Application::instance()->scheduler().cancel(*this);
    }
}
