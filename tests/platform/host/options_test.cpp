/*
 * Turns command lines and environment settings into either a device set-up or a farewell with a
 * text and an exit status, and checks both outcomes. All cases go through one helper, which calls
 * parse_options and takes the expected alternative out of its result. HOME and XDG_DATA_HOME are
 * set for the whole test process and stay set after the test that changes them.
 */
#include <cstdlib>
#include <vector>

#include <gmock/gmock.h>

#include "platform/host/desktop/options.h"
#include "tests/support/temporary_directory.h"

namespace platform {
namespace {

using testing::HasSubstr;

template <class Expected>
Expected parse(std::vector<const char*> arguments) {
    // The parser gets its arguments in the form of argv, so the program's name goes first and
    // callers list only what follows it.
    arguments.insert(arguments.begin(), "Dexaro2");
    // Throws if the parser chose the other alternative, so a wrong outcome fails the test at once.
    return std::get<Expected>(parse_options(arguments));
}

TEST(Options, DefaultToASmartphoneInTheUsersDataFolder) {
    ::setenv("HOME", "/home/ann", 1);
    ::setenv("XDG_DATA_HOME", "/data", 1);
    const auto setup = parse<DeviceSetup>({});
    EXPECT_EQ(setup.profile, (DeviceProfile{DeviceKind::Smartphone, 480, 640}));
    EXPECT_EQ(setup.home, "/data/dexaro");
    EXPECT_EQ(setup.contacts, "/data/dexaro/contacts");

    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty XDG_DATA_HOME counts as unset, which leads to the folder below HOME.
    EXPECT_EQ(parse<DeviceSetup>({}).home, "/home/ann/.local/share/dexaro");
}

TEST(Options, ChooseTheDeviceAndItsFolders) {
    const test::TemporaryDirectory folder;
    folder.write_file("all.vcf", "");
    const std::string file = (folder.path() / "all.vcf").string();
    const auto setup = parse<DeviceSetup>({"--screen=320x240", "--device", "pocketpc-softkeys",
                                           "--home", "phone", "--contacts", file.c_str()});
    EXPECT_EQ(setup.profile, (DeviceProfile{DeviceKind::PocketPcSoftKeys, 320, 240}));
    // A relative folder is taken from the current directory and comes back as a full path.
    EXPECT_EQ(setup.home, std::filesystem::current_path() / "phone");
    EXPECT_EQ(setup.contacts, file);
    EXPECT_EQ(parse<DeviceSetup>({"--contacts", folder.path().c_str()}).contacts, folder.path());
}

TEST(Options, MistakeIsOneLineThatNamesIt) {
    // Without --device the smartphone's sizes apply, so 320x240 is refused here although the
    // soft-key device above accepts it.
    const struct {
        std::vector<const char*> arguments;
        const char* named;
    } cases[] = {{{"--device", "tablet\n"}, "tablet"},
                 {{"--screen", "320x240"}, "176x220"},
                 {{"--device", "pocketpc", "--screen", "176x220"}, "640x480"},
                 {{"--home"}, "--home"},
                 {{"--contacts", ""}, "--contacts"},
                 {{"--contacts", "/nonexistent/x.vcf"}, "\"/nonexistent/x.vcf\" does not"},
                 {{"--contacts", "/dev/null"}, "\"/dev/null\" is neither"},
                 {{"--colour"}, "--colour"},
                 {{"stray"}, "stray"}};
    for (const auto& [arguments, named] : cases) {
        const auto farewell = parse<Farewell>(arguments);
        EXPECT_NE(farewell.status, 0) << named;
        EXPECT_THAT(farewell.text, HasSubstr(named));
        // The first line break must also be the last character. The break inside "tablet\n"
        // therefore may not reach the text as it is.
        EXPECT_EQ(farewell.text.find('\n'), farewell.text.size() - 1) << named;
    }
}

TEST(Options, HelpAndVersionAreNoFailures) {
    for (const auto& [option, text] : {std::pair{"--help", "F1"}, {"--version", "Dexaro 2."}}) {
        const auto farewell = parse<Farewell>({option});
        EXPECT_EQ(farewell.status, 0);
        EXPECT_THAT(farewell.text, HasSubstr(text));
    }
}

}  // namespace
}  // namespace platform
