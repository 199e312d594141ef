#include <thread>

#include <gmock/gmock.h>

#include "foundation/os/application.h"
#include "foundation/os/fatal_error.h"
#include "foundation/os/log.h"
#include "foundation/os/registry.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

using namespace std::string_view_literals;

class Logging : public testing::Test {
protected:
    ~Logging() override { turn(false); }

    void turn(bool on) {
        const DWORD value = on ? 1 : 0;
        HKEY key{};
        RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Orva", KEY_ALL_ACCESS, key);
        RegSetValueExW(UniqueKey(key).get(), u"Log", REG_DWORD, &value, sizeof value);
        log();
    }

    test::TestDevice device;
    const char* const file = "program/Dexaro2.txt";
};

TEST_F(Logging, TheFileStartsAnewEachTimeTheRegistryTurnsItOn) {
    log() << "unheard";
    EXPECT_FALSE(exists(device.home() / file));

    turn(true);
    log() << u"Ж" << 1 << "\n";
    turn(false);
    log() << "unheard";
    EXPECT_EQ(device.read_file(file), "\xFF\xFE\x16\x04\x31\0\n\0"sv);

    turn(true);
    EXPECT_EQ(device.read_file(file), "\xFF\xFE");
}

TEST_F(Logging, MayBeSwitchedWhileAnotherThreadWrites) {
    const std::jthread writer([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            log() << "a"
                  << "b";
        }
    });
    for (int round = 0; round < 20; ++round) {
        turn(round % 2 == 0);
    }
    EXPECT_TRUE(device.read_file(file).starts_with("\xFF\xFE"));
}

TEST(Registry, ReadsCreateTheirKeyAndKeepTheDefaultOfAnotherType) {
    const test::TestDevice device;
    const std::u16string parent = u"HKEY_LOCAL_MACHINE\\Soft";
    std::u16string text = u"default";
    DWORD number = 7;

    EXPECT_THAT(registry_subkeys(parent + u"\\Listed"), testing::IsEmpty());
    EXPECT_FALSE(registry_read_string(parent + u"\\Read", u"", text));
    EXPECT_TRUE(registry_write_string(parent + u"\\Written", u"", u"\\Card\\é"));
    EXPECT_THAT(registry_subkeys(parent), testing::ElementsAre(u"Read", u"Written"));

    EXPECT_TRUE(registry_read_dword(parent + u"\\Written", u"", number));
    EXPECT_EQ(number, 7U);
    EXPECT_TRUE(registry_read_string(parent + u"\\Written", u"", text));
    EXPECT_EQ(text, u"\\Card\\é");
    EXPECT_FALSE(registry_read_dword(u"hkey_users\\a", u"", number));
}

TEST(Application, RefusesALongNameAndASecondOfItsKind) {
    const test::TestDevice device;
    EXPECT_FATAL(Application(HINSTANCE{}, std::u16string(27, u'x')), "name is too long");

    const Application application(HINSTANCE{}, std::u16string(26, u'x'));
    EXPECT_FATAL(Application(HINSTANCE{}, u"Second"), "instance != 0 @ Application::Application");
}

}  // namespace
}  // namespace os
