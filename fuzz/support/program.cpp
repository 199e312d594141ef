/*
 * Gives the fuzz targets a furnished program and drives it through its panels. The program lives
 * in a static and is built again only for another profile, so files that one input leaves on the
 * device are still there for the next. A target writes its own files and settings, starts the
 * program, may send it through the panels, and stops it.
 */
#include "fuzz/support/program.h"

#include <optional>

#include "app/main_menu.h"
#include "tests/support/recording_opener.h"
#include "tools/skin_compiler/files.h"

namespace fuzz {
namespace {

constexpr int panel_count = 4;

std::vector<std::string> more_names_than_fit() {
    std::vector<std::string> names{"Анна Белова", "Émile Zola (Café)"};
    // A to R makes 18 names, from Anna Aerg to Anna Rerg, and 20 with the two above.
    for (char initial = 'A'; initial <= 'R'; ++initial) {
        names.push_back(std::string("Anna ") + initial + "erg");
    }
    return names;
}

}  // namespace

test::RunningApp& program(const platform::DeviceProfile& profile) {
    // Made before the app, so it outlives it.
    static const test::RecordingOpener opener(test::RecordingOpener::Desktop::HasNoOpener);
    static std::optional<test::RunningApp> app;
    if (!app || app->device.profile() != profile) {
        app.emplace(profile);
        app->write_contacts(more_names_than_fit());
        app->device.write_file("program/skins/default/Default.skin",
                               skin_compiler::require_file(DEXARO_SMALL_SKIN));
    }
    return *app;
}

void use_every_panel(test::RunningApp& app) {
    test::TestDevice& device = app.device;
    const RECT area = device.profile().work_area();
    const int scroll_bar = area.right - 2;
    device.drag({scroll_bar, area.bottom / 3}, {scroll_bar, area.bottom / 2});
    for (int panel = 0; panel < panel_count && device.is_running(); ++panel) {
        device.type(u"2");
        device.press(VK_DOWN);
        device.tap({area.right / 2, area.bottom - 2});
        // The input so far may have ended the program, and the command needs its form.
        if (device.is_running()) {
            test::RunningApp::form().on_command(command::panel);
        }
    }
    device.press(VK_TSOFT2);
    device.press(VK_ESCAPE);
}

}  // namespace fuzz
