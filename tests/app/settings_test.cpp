/*
 * Drives the program on a test device and checks what it makes of settings, skins, languages and
 * keyboard layouts that are missing, broken or odd. A test first puts files on the device, then
 * either builds a `Document` directly or calls `start` and works the screen, and last compares the
 * settings or titles that result. The files have to be there before the model or the program
 * starts, because the settings are read then. Some of the odd skins are the shipped dark one with
 * a few bytes changed, so the rest of them stays as shipped.
 */
#include <gmock/gmock.h>

#include "foundation/kerno/string_translator.h"
#include "foundation/os/path.h"
#include "tests/app/support/running_app.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/fixture_skin.h"

namespace test {
namespace {

using testing::ElementsAre;

// The device comes with the shipped files, so the skins Dark and Default are there beside those
// that a test adds.
class Installed : public testing::Test, public RunningApp {
protected:
    Installed() : RunningApp(smartphone) {}

    /// A good header, and not much else.
    void write_bare_skin(const std::filesystem::path& file,
                         const std::string& name = "Dexaro_2.0") {
        write_skin(device, "name \"" + name + "\" form Main { point Size = 10, 10 }", file);
    }

    /// The dark skin with each `old` in its bytes replaced by a text that is as long.
    void write_altered_skin(const std::filesystem::path& file, std::string_view old,
                            std::string_view replacement) {
        std::string archive = device.read_file(DEXARO_SHIPPED_DIR "/skins/dark/Dark.skin");
        // `at` is not moved past a replacement, so `replacement` must not contain `old`, or the
        // loop would not end. Equal lengths keep all other bytes at their offsets.
        for (std::size_t at = 0; (at = archive.find(old, at)) != std::string::npos;) {
            archive.replace(at, old.size(), replacement);
        }
        device.write_file(file, archive);
    }

    void write_skin_without_picture(const std::filesystem::path& file) {
        write_altered_skin(file, ".bmp", ".xxx");
    }
};

TEST_F(Installed, SettingsThatNameNothingKnownAreReplaced) {
    write_settings(R"(skin="\gone.skin" language="%app_path%/english.lng" panel="t" font_size="Huge"
                      font_bold="yes" sort_first_last="0" default_panel_type="Greek"
                      smartphone_panel_type="Cyrillic")");
    // Each value is judged alone: the known `Cyrillic` stays beside the replaced ones. A
    // lower-case `t` names no panel, and neither `yes` nor `0` counts as true.
    const Document model;
    EXPECT_EQ(model.settings.skin, Document::installed_skins().front());
    EXPECT_EQ(model.settings.language, Document::installed_languages().front());
    EXPECT_EQ(model.settings.panel, u"None");
    EXPECT_EQ(model.settings.font_size, u"FontNormal");
    EXPECT_FALSE(model.settings.font_bold || model.settings.sort_first_last);
    EXPECT_EQ(model.settings.default_panel_type, u"Latin");
    EXPECT_EQ(model.settings.smartphone_panel_type, u"Cyrillic");
}

TEST(NotInstalled, WithoutASkinOrALanguageTheProgramSaysSo) {
    TestDevice device;
    EXPECT_FATAL(Document(), "no skin found");
    // The name line is enough for a skin to be found, which lets the second attempt get as far as
    // the languages.
    write_skin(device, "name \"Dexaro_2.0\"", "program/skins/a.skin");
    EXPECT_FATAL(Document(), "no language found");
}

TEST_F(Installed, SkinsAreFoundInThreeKindsOfPlace) {
    // `Deep` shows that the program's skin folder is searched below its top, `Hidden` that the
    // Windows folder is not.
    for (const char* file : {"program/skins/x/y/Deep.skin", "Windows/System.skin",
                             "Windows/sub/Hidden.skin", "Card/sub/Registered.skin"}) {
        write_bare_skin(file);
    }
    // `Foreign` lies in a searched folder but has another name in its header, so it is left out.
    write_bare_skin("program/skins/Foreign.skin", "Other");
    // The key's default value, `@`, names a further folder to search. `Registered` lies one level
    // down in it, so its subfolders count.
    device.write_file("registry.ini",
                      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Orva\\Dexaro2\\skins\\card]\n@=/Card\n");

    std::vector<std::u16string> titles = Document::installed_skins();
    std::ranges::transform(titles, titles.begin(), os::path_title);
    EXPECT_THAT(titles, ElementsAre(u"Dark", u"Default", u"Deep", u"System", u"Registered"));
}

TEST_F(Installed, ASkinThatDoesNotLoadIsRefusedWithAMessage) {
    write_skin_without_picture("program/skins/NoPicture.skin");
    write_bare_skin("program/skins/NoControls.skin");
    start();
    for (const auto* title : {u"NoPicture", u"NoControls"}) {
        choose({u"Skin", title});
        // The message has to be closed before the next round can open the menu again. A refused
        // skin changes neither the setting nor the disk: `settings.ini` must not even be created.
        EXPECT_TRUE(device.message_box());
        device.press(VK_RETURN);
        EXPECT_EQ(os::path_title(document().settings.skin), u"Default");
        EXPECT_FALSE(exists(device.home() / "program/settings.ini"));
    }
}

TEST_F(Installed, AtStartSuchASkinGivesWayToTheNext) {
    write_skin_without_picture("program/skins/A.skin");
    write_bare_skin("program/skins/B.skin");
    // The fallback has to get past `B` too, which also fails to load, before it reaches `Dark`.
    write_settings("skin='%app_path%/skins/A.skin'");
    start();
    EXPECT_FALSE(device.message_box());
    EXPECT_EQ(os::path_title(document().settings.skin), u"Dark");
}

TEST_F(Installed, AtStartASkinIsTriedInTheChosenLanguage) {
    using namespace std::string_view_literals;
    // The language renames a form that the shipped skins use, and that the altered skin does not.
    device.write_file("program/Odd.lng", "ResultArea Gone\n");
    // Names in the skin are UTF-16, hence a zero byte after each letter, and the `sv` suffix keeps
    // the text from ending at the first of them. `ResultArea` becomes `ResultAreb`, for which the
    // language file has no entry.
    write_altered_skin("program/skins/A.skin", "A\0r\0e\0a\0"sv, "A\0r\0e\0b\0"sv);
    write_settings("language='%app_path%/Odd.lng'");
    start();
    EXPECT_EQ(os::path_title(document().settings.skin), u"A");
}

TEST_F(Installed, ASkinWithoutRowHeightsStillListsTheContacts) {
    using namespace std::string_view_literals;
    // `Cell` becomes `Celx`, so a property such as `FontNormalCell` is no longer found.
    write_altered_skin("program/skins/A.skin", "C\0e\0l\0l"sv, "C\0e\0l\0x"sv);
    write_settings("skin='%app_path%/skins/A.skin'");
    write_contacts({"Ann", "Bob"});
    start();
    ASSERT_EQ(os::path_title(document().settings.skin), u"A");
    // Proves that the height is really gone; otherwise the tap below would say nothing about this
    // case.
    ASSERT_EQ(result().grid().get_int_scaled(u"FontNormalCell"), 0);

    // The tap goes to the middle of the height that the grid itself gives row 0, and has to open a
    // contact although the skin's height is 0.
    device.tap(first_row());
    EXPECT_EQ(device.title(), u"Contact");
}

TEST_F(Installed, EveryLanguageHasEveryKey) {
    for (const auto& path : Document::installed_languages()) {
        const kerno::StringTranslator language(path);
        for (const auto* key : {u"Panel", u"Menu", u"NewContact", u"SortType", u"FirstNameLastName",
                                u"LastNameFirstName", u"SearchPanel", u"Bold", u"FontSize",
                                u"FontSmall", u"FontNormal", u"FontLarge", u"Skin", u"Language",
                                u"About", u"Exit", u"SkinFailed", u"LanguageFailed", u"Orva_URL"}) {
            // The fallback passed is empty, so a key that a language lacks shows up as an empty
            // text.
            EXPECT_NE(language.translate(key, u""), u"");
        }
    }
}

TEST_F(Installed, ALayoutIsReadAsItsFileSays) {
    device.write_file("a.xml", R"(<DATA smartphone="Odd">
        <Filter><!-- none --><R SrcMin="x" SrcMax="&#xFFFF;" Dst="2"/><R SrcMin="ab" SrcMax="c" Dst="2"/>
                <R SrcMin="f" SrcMax="d" Dst="3"/><R SrcMin="g" SrcMax="g" Dst="44"/></Filter>
        <View><K Dst="2" Text="old"/><K Dst="2" Text="ABC"/><K Dst="7" Text="none"/></View></DATA>)");
    const Keyboard layout(u"\\a.xml");
    EXPECT_TRUE(layout.is_valid());
    // The XML comment does not count as a mapping, so index 1 is the range from `ab`. Its text
    // comes back whole and in upper case, and its first letter starts the range: `A` to `C`.
    EXPECT_EQ(layout.mappings().at(1).SrcMin, u"AB");
    // Of two texts for one key the later wins, and the text `none` reads as no text.
    EXPECT_EQ(layout.text_for_dst(u"2"), u"ABC");
    EXPECT_EQ(layout.text_for_dst(u"7"), u"");
    // The end of a range belongs to it, even at U+FFFF, the greatest value of a 16-bit unit.
    EXPECT_TRUE(layout.stands_for(u'2', u'A') && layout.stands_for(u'2', u'\xFFFF'));
    // A range that runs backwards, F to D, covers nothing, and a `Dst` of `44` does not count for
    // key 4.
    EXPECT_FALSE(layout.stands_for(u'3', u'E') || layout.stands_for(u'4', u'G'));
    EXPECT_FALSE(Keyboard(u"\\missing.xml").is_valid());
}

}  // namespace
}  // namespace test
