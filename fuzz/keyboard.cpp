// A keyboard layout is passed over, or labels both keypads and decides what their digits match.

#include "foundation/kerno/com_initializer.h"
#include "fuzz/support/program.h"
#include "fuzz/support/target.h"

void fuzz::run(std::string_view input) {
    test::RunningApp& app = program();
    // A new user gets the layout whose file name sorts last.
    app.device.write_file("program/keyboards/Z.xml", input);
    if (const kerno::ComInitializer com; !Keyboard(u"%app_path%/keyboards/Z.xml").is_valid()) {
        return;
    }
    app.write_settings(R"(panel="Smartphone")");
    app.start();
    app.device.type(u"2");
    document().settings.cycle_panel();
    app.stop();
}
