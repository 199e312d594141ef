#include "app/main_form.h"
#include "app/model/document.h"
#include "app/usable_skin.h"
#include "foundation/os/application.h"
#include "platform/api/system.h"

int WinMain(HINSTANCE instance, HINSTANCE /*previous*/, const char16_t* command_line,
            int /*show*/) {
    os::Application application(instance, u"Dexaro");
    if (application.find_running_instance(command_line)) {
        return 0;
    }

    vestor::Properties properties;
    Document model;
    // The language comes first, since it translates the names in the skin that is tried.
    properties.load_translation(model.settings.language);
    load_usable_skin(properties, model.settings);

    MainForm form(properties);
    application.finish_startup();
    form.do_modal();
    return 0;
}
