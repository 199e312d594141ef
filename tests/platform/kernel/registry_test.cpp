/*
 * Works on the registry from both sides, through its API and by editing registry.ini directly, and
 * expects each side to see what the other did. The fixture's helpers open a key for each call and
 * close it again, so no key stays open between an outside edit and the next query. The tests of
 * the file format use RegistryText alone, without a kernel.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/api/registry.h"
#include "platform/kernel/registry_text.h"
#include "tests/support/bare_kernel.h"

namespace {

using platform::RegistryText;
using platform::RegistryValue;
using testing::ElementsAre;

constexpr auto file = "home/registry.ini";

class Registry : public testing::Test, public test::BareKernel {
protected:
    // The key starts as null, so a refused call gives a result that tests false.
    static UniqueKey create(std::u16string_view sub_key, DWORD access = KEY_READ) {
        HKEY key{};
        RegCreateKeyExW(HKEY_CURRENT_USER, sub_key, access, key);
        return UniqueKey(key);
    }

    // Gives 0 when the value is missing, which is why tests store other numbers where the
    // difference matters. Asking also creates the key, so the first call already writes its
    // heading to the file.
    static DWORD log_switch() {
        DWORD type = 0;
        DWORD value = 0;
        DWORD size = sizeof value;
        RegQueryValueExW(create(u"Software\\Orva").get(), u"log", type, &value, size);
        return value;
    }

    static DWORD set(std::u16string_view sub_key, std::u16string_view name, DWORD value) {
        return RegSetValueExW(create(sub_key, KEY_ALL_ACCESS).get(), name, REG_DWORD, &value,
                              sizeof value);
    }
};

TEST_F(Registry, SeesEveryOutsideEditHoweverQuickAndWhateverItsSize) {
    EXPECT_EQ(log_switch(), 0);
    EXPECT_EQ(desktop.read_file(file), "[HKEY_CURRENT_USER\\Software\\Orva]\n");
    // All these numbers have three digits, so the file's size stays the same from edit to edit,
    // and the edits may follow too closely for its time to differ. Neither alone would reveal the
    // change.
    for (DWORD value = 100; value < 200; ++value) {
        desktop.write_file(
            file, "[HKEY_CURRENT_USER\\SOFTWARE\\Orva]\nLog=dword:" + std::to_string(value));
        ASSERT_EQ(log_switch(), value);
    }
    std::filesystem::remove(desktop.path() / file);
    EXPECT_EQ(log_switch(), 0);
}

TEST_F(Registry, ChangesLeaveCommentsAndMalformedLinesAsTheyAre) {
    desktop.write_file(
        file,
        "\xEF\xBB\xBF[HKEY_CURRENT_USER\\Software\\Orva]\r\n"
        "# Log=dword:9\r\n Log = dword:0x10 \r\nno equals \xFF\n[broken\nLog=dword:7");
    // 0x10 is read as hexadecimal despite the blanks around it. The 9 in the comment and the 7
    // after the broken heading do not count.
    EXPECT_EQ(log_switch(), 16);

    // Rewrites only the entry that was read, keeping the blanks at both ends of its line and the
    // line's ending.
    EXPECT_EQ(set(u"Software\\Orva", u"Log", 1), ERROR_SUCCESS);
    EXPECT_EQ(set(u"Other", u"", 2), ERROR_SUCCESS);
    // Written as it is, the line break would start a new section in the file. The key's name below
    // would even smuggle in a value.
    EXPECT_EQ(set(u"Other", u"a\n[b]", 3), ERROR_INVALID_PARAMETER);
    EXPECT_FALSE(create(u"a]\nLog=dword:0\n[b"));

    // The last line had no line break, so one is added before the blank line and the new section.
    // The unnamed value is written as @.
    EXPECT_EQ(desktop.read_file(file),
              "\xEF\xBB\xBF[HKEY_CURRENT_USER\\Software\\Orva]\r\n"
              "# Log=dword:9\r\n Log=dword:1 \r\nno equals \xFF\n[broken\nLog=dword:7\n\n"
              "[HKEY_CURRENT_USER\\Other]\n@=dword:2\n");
}

TEST_F(Registry, AFileThatCannotBeReadStillOpensKeysButTakesNoValues) {
    // A link to itself can never be opened, not even by the superuser, whom file permissions would
    // not stop.
    std::filesystem::create_symlink("registry.ini", desktop.path() / file);
    EXPECT_TRUE(create(u"Software"));
    EXPECT_EQ(set(u"Software", u"Log", 1), ERROR_ACCESS_DENIED);
    // A save that went ahead regardless would have put a new file in place of the link.
    EXPECT_TRUE(std::filesystem::is_symlink(desktop.path() / file));
}

TEST_F(Registry, ReadersOnOtherThreadsNeverSeeAValueMissing) {
    set(u"Software\\Orva", u"Log", 1);
    // The value is set before this thread starts and is never set to 0, so reading 0 would mean a
    // moment without it. At the end of the test the jthread asks it to stop and waits for it.
    const std::jthread reader([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            ASSERT_NE(log_switch(), 0);
            std::this_thread::yield();
        }
    });
    for (DWORD value = 2; value < 10; ++value) {
        EXPECT_EQ(set(u"Software\\Orva", u"Log", value), ERROR_SUCCESS);
    }
}

TEST(RegistryFileFormat, AnyStringComesBackAsItWasStored) {
    // Each text could be mistaken for part of the format: a number, an escape, a comment, blanks
    // to trim or a new section.
    for (const std::u16string text : {u"", u"\\Storage Card\\né=#%41", u"dword:1", u"escaped:%41",
                                      u" padded ", u"two\n[lines]"}) {
        const RegistryText stored(RegistryText().with_value(u"Key", u"Name", text));
        EXPECT_EQ(stored.value(u"KEY", u"name"), RegistryValue(text)) << stored.bytes();
    }
}

TEST(RegistryFileFormat, AKeyExistsThroughTheKeysBelowIt) {
    const RegistryText text("[R\\skins\\b\\deep]\n[R\\skins2\\x]\n[r\\SKINS\\A]\n[R\\skins\\b]\n");
    // Key b is listed once although two headings lead to it, and skins2 is not below skins, since
    // names are compared part by part.
    EXPECT_THAT(text.sub_keys(u"R\\skins"), ElementsAre(u"A", u"b"));
    EXPECT_TRUE(text.has_key(u"R\\skins"));
    EXPECT_FALSE(text.has_key(u"R\\skin"));
}

}  // namespace
