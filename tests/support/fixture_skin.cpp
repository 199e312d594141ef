#include "tests/support/fixture_skin.h"

#include <algorithm>

#include "toolkit/forms/platform_facts.h"
#include "tools/skin_compiler/output.h"
#include "tools/skin_compiler/parser.h"

namespace test {

std::u16string write_skin(TestDevice& device, std::string_view source,
                          const std::filesystem::path& file) {
    // Pictures that the test has put in the home are found by their names.
    const skin_compiler::Skin skin = skin_compiler::parse(source, device.home() / "fixture");
    skin_compiler::save_archive(skin, device.home() / file);

    std::u16string path = u"/" + file.u16string();
    std::ranges::replace(path, u'/', u'\\');
    return path;
}

void load_skin(TestDevice& device, vestor::Properties& properties, std::string_view source) {
    properties.load_skin(write_skin(device, source), vestor::get_screen_size());
}

}  // namespace test
