// A skin is refused, or the main form is built from it, used, and changed to another skin and back.
// The last byte, which means nothing in an archive, chooses the device.

#include "app/main_menu.h"
#include "app/usable_skin.h"
#include "foundation/kerno/text.h"
#include "fuzz/support/program.h"
#include "fuzz/support/target.h"

void fuzz::run(std::string_view input) {
    constexpr platform::DeviceProfile profiles[] = {test::smartphone, test::pocket_pc,
                                                    test::pocket_pc_soft_keys};
    const unsigned char last_byte = input.empty() ? 0 : input.back();
    test::RunningApp& app = program(profiles[last_byte % std::size(profiles)]);
    app.device.write_file("program/skins/Fuzzed.skin", input);
    vestor::Properties trial;
    if (!try_skin(trial, u"%app_path%/skins/Fuzzed.skin")) {
        return;
    }

    app.write_settings(R"(skin="%app_path%/skins/Fuzzed.skin")");
    app.start();
    for (const char* title : {"Default", "Fuzzed"}) {
        test::RunningApp::form().on_command(kerno::concat(command::skin_prefix, title));
        app.device.settle();
    }
    use_every_panel(app);
    app.stop();
}
