// Any registry file can be read, and writing one value into it changes no other.

#include "foundation/os/registry.h"

#include "fuzz/support/target.h"
#include "platform/kernel/utf.h"
#include "tests/support/bare_kernel.h"

namespace {

constexpr std::u16string_view own_key = u"HKEY_CURRENT_USER\\Software\\Orva";
constexpr std::u16string_view skins_key = u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Orva\\Dexaro2\\skins";

/// All that the program itself reads there.
std::vector<std::u16string> known_values() {
    // Set beforehand, so that a read that stores nothing still gives a fixed text to compare.
    DWORD log = 0;
    os::registry_read_dword(own_key, u"Log", log);
    std::vector<std::u16string> values{platform::to_utf16(std::to_string(log))};
    for (const std::u16string& name : os::registry_subkeys(skins_key)) {
        values.push_back(name);
        // The slot is added before the read, so each subkey gives two entries, its name and a
        // text, even if nothing is read.
        os::registry_read_string(std::u16string(skins_key) + u'\\' + name, u"",
                                 values.emplace_back());
    }
    return values;
}

}  // namespace

void fuzz::run(std::string_view input) {
    static const test::BareKernel device;
    device.desktop.write_file("home/registry.ini", input);
    const std::vector<std::u16string> before = known_values();

    // The length of 2 makes the null character part of the set. `ab[cd` gives `ab`, and input with
    // neither character is written whole.
    const std::u16string written =
        platform::to_utf16(input.substr(0, input.find_first_of("[\0", 0, 2)));
    std::u16string read;
    require(os::registry_write_string(own_key, u"Name", written) &&
                os::registry_read_string(own_key, u"Name", read) && read == written,
            "a value is read as it was written");
    // Name is not in this list, so the lists must be equal although the file has changed. Log lies
    // under the same key and would show a careless write.
    require(known_values() == before, "the other values are as they were");
}
