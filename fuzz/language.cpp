// A language file gives its texts to the main form, the soft keys and the menu.

#include "app/main_menu.h"
#include "foundation/kerno/string_translator.h"
#include "foundation/kerno/text.h"
#include "fuzz/support/program.h"
#include "fuzz/support/target.h"

void fuzz::run(std::string_view input) {
    test::RunningApp& app = program();
    app.device.write_file("program/Fuzzed.lng", input);
    // Starting the program takes far longer than this, so not every file gets so far.
    if (kerno::StringTranslator(u"%app_path%/Fuzzed.lng").translate(command::menu, {}).empty()) {
        return;
    }
    app.write_settings("");
    app.start();
    test::RunningApp::form().on_command(kerno::concat(command::language_prefix, "Fuzzed"));
    app.device.press(VK_TSOFT2);
    app.stop();
}
