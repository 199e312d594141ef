// Any settings file gives settings that name installed things, and that can be saved and read back.

#include <algorithm>
#include <tuple>

#include "foundation/kerno/com_initializer.h"
#include "foundation/os/xml_node.h"
#include "fuzz/support/program.h"
#include "fuzz/support/target.h"
#include "toolkit/forms/platform_facts.h"
#include "toolkit/skin/properties.h"

namespace {

// The tuple holds copies, so it does not depend on the object it came from. A setting that is
// missing here is not covered by the check of saving and reading back.
auto fields_of(const Settings& settings) {
    return std::tuple(settings.skin, settings.language, settings.smartphone_panel_type,
                      settings.default_panel_type, settings.panel, settings.font_size,
                      settings.font_bold, settings.sort_first_last);
}

}  // namespace

void fuzz::run(std::string_view input) {
    test::RunningApp& app = program();
    // Comes before the model, so it is destroyed after it, and before the first use of XML below.
    static const kerno::ComInitializer com;
    static Document model;
    app.device.write_file("program/settings.ini", input);
    // The child is sought on the document itself, so DATA has to be the root element. Anything
    // else, or text that is no XML, ends the run here.
    if (!os::XmlNode::load(u"%app_path%/settings.ini").child(u"DATA").is_valid()) {
        return;
    }

    Settings settings(model);
    vestor::Properties properties;
    require(vestor::Properties::check_version(settings.skin, {}, vestor::get_screen_size()) &&
                properties.load_translation(settings.language),
            "the skin and the language are there");
    require(model.find_keyboard(settings.default_panel_type, true) != nullptr &&
                model.find_keyboard(settings.smartphone_panel_type, false) != nullptr,
            "both layouts are there");
    require(std::ranges::count(Settings::font_sizes, settings.font_size) == 1,
            "the font size is known");

    // Changes the panel first, so the settings read afresh below must match the new state and not
    // merely the input file.
    settings.cycle_panel();
    require(fields_of(Settings(model)) == fields_of(settings), "what was saved is read back");
}
