/*
 * Compiles small skins from source text, loads them and checks what the property lookups return. A
 * load picks a scale from the screen and the header, lookups then search a form, control or kind
 * by name, and a form is chosen among those that fit the work area. Other tests cover translation,
 * archives, the refresh of open forms and the reports that end the program. Most load through the
 * fixture, while those about screens and damaged files call the loader themselves.
 */
#include <limits>

#include "foundation/os/file.h"
#include "tests/support/expect_fatal.h"
#include "tests/support/toolkit_fixture.h"
#include "toolkit/skin/properties.h"
#include "toolkit/skin/skin_file.h"
#include "tools/skin_compiler/archive.h"
#include "tools/skin_compiler/encoder.h"
#include "tools/skin_compiler/parser.h"

namespace vestor {
namespace {

using kerno::Point;

/// The work area is 240 by 266.
class SkinProperties : public test::SmartphoneTest {};

// The skin is drawn for a width of 120 and the device is 240 wide, so the scale is 2: Ten becomes
// 20 and the 3 by 2 picture becomes 6 by 4. Huge would overflow when doubled and is held at the
// largest int. get_int and get_form_int return the number as written.
TEST_F(SkinProperties, ValuesAreScaledAndFallbacksAreNot) {
    load_skin(R"(screen 120, 160
        kind K { int Ten = 10  int Huge = 2000000000  point At = -3, 4 }
        form F { int Ten = 10  point At = 5, 6  picture Back = solid #000000 size 3, 2 })");

    EXPECT_EQ(properties.get_int(u"", u"K", u"Ten", 0), 10);
    EXPECT_EQ(properties.get_int_scaled(u"", u"K", u"Ten", 0), 20);
    EXPECT_EQ(properties.get_int_scaled(u"", u"K", u"Huge", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(properties.get_point(u"", u"K", u"At", {}), (Point{-6, 8}));
    EXPECT_EQ(properties.get_form_int(u"F", u"Ten", 0), 10);
    EXPECT_EQ(properties.get_form_point(u"F", u"At", {}), (Point{10, 12}));
    EXPECT_EQ(properties.get_form_picture(u"F", u"Back", {}).get_size(), (Point{6, 4}));

    // Names must match in full and in case, so neither a prefix nor a longer name finds Ten. At
    // exists, but as a point, which a lookup for an int does not see. The 7 comes back unscaled.
    for (const auto* missing : {u"ten", u"Te", u"Tens", u"At"}) {
        EXPECT_EQ(properties.get_int_scaled(u"", u"K", missing, 7), 7);
    }
    EXPECT_EQ(properties.get_point(u"", u"", u"At", {1, 2}), (Point{1, 2}));
}

TEST_F(SkinProperties, StringsAreTranslatedAndFallbacksAreNot) {
    load_skin(R"(kind K { string Text = "Menu"  string Hand = "HAND" })");
    EXPECT_EQ(properties.get_string(u"", u"K", u"Text", u""), u"Menu");

    device.write_file("a.lng", "Menu Options\nHAND Hand\n");
    EXPECT_TRUE(properties.load_translation(u"\\a.lng"));
    EXPECT_FALSE(properties.load_translation(u"\\missing.lng"));
    EXPECT_EQ(properties.get_string(u"", u"K", u"Text", u""), u"Options");
    // The dictionary has a translation for Menu, yet the caller's fallback is returned as it was
    // given.
    EXPECT_EQ(properties.get_string(u"", u"K", u"Other", u"Menu"), u"Menu");
    EXPECT_EQ(properties.translate(u"Exit"), u"Exit");
    EXPECT_EQ(properties.translate(u"Exit", u"Quit"), u"Quit");

    // The dictionary turns HAND into Hand, and the cursor must be found all the same. Text holds
    // Menu, which names no cursor, so the second lookup returns its fallback.
    const Cursor hand = properties.get_cursor(u"", u"K", u"Hand", {});
    EXPECT_NE(hand, Cursor());
    EXPECT_EQ(properties.get_cursor(u"", u"K", u"Text", hand), hand);
}

// Main has Id 1, and each rival competes with it when Main is asked for. A height of 267 is one
// too many for the work area, but a fullscreen form may use the whole 320. Width counts before
// height: 201 by 10 beats 200 by 200, and 199 by 266 loses to it. A form for other devices is
// passed over, and the prefix is matched with its case.
TEST_F(SkinProperties, TheLargestFormThatFitsIsChosenByPrefix) {
    const std::pair<const char*, int> cases[] = {
        {"form MainB { point Size = 240, 266 int Id = 2 }", 2},
        {"form MainB { point Size = 240, 267 int Id = 2 }", 1},
        {"form MainB { point Size = 240, 320 int Id = 2 int Fullscreen = 1 }", 2},
        {"form MainB { point Size = 201, 10 int Id = 2 }", 2},
        {"form MainB { point Size = 199, 266 int Id = 2 }", 1},
        {R"(form MainB { point Size = 240, 266 int Id = 2 string Devices = "P" })", 1},
        {"form mainB { point Size = 240, 266 int Id = 2 }", 1},
        // Of equal sizes the last in pre-order wins, and MainB is the root.
        {"form MainB { point Size = 200, 200 } form MainC { point Size = 200, 200 int Id = 3 }", 3},
    };
    for (const auto& [rivals, chosen] : cases) {
        load_skin(std::string("form Main { point Size = 200, 200 int Id = 1 }") + rivals);
        EXPECT_EQ(properties.get_form_int(u"Main", u"Id", 0), chosen) << rivals;
    }
}

TEST_F(SkinProperties, ControlsOfOneNameInTwoFormsStayApart) {
    load_skin("form A { control c { int Id = 1 } } form B { control c { int Id = 2 } } form C { }");
    EXPECT_EQ(properties.get_int(u"A", u"c", u"Id", 0), 1);
    EXPECT_EQ(properties.get_int(u"B", u"c", u"Id", 0), 2);
    EXPECT_FALSE(properties.has_control(u"C", u"c"));
    // Form D does not exist at all, and has_control() still answers false instead of ending the
    // program.
    EXPECT_FALSE(properties.has_control(u"D", u"c"));
    EXPECT_FALSE(properties.has_kind(u"c"));
}

TEST_F(SkinProperties, TheHeaderDecidesFitAndScale) {
    const std::string phones = "screen 176, 220 screen 240, 320";
    // A skin fits when the screen is a whole multiple of one it lists, as 352 by 440 is twice 176
    // by 220. Otherwise the scale is rounded down, so 500 by 650 gives 2, and it does not fall
    // below 1 on a screen of 100 by 100. A skin without a list, or a screen of zero size, fits at
    // scale 1. Device and name can refuse the skin without changing the scale.
    const struct {
        std::string header;
        Point screen;
        bool fits;
        int scale;
    } cases[] = {
        {"", {123, 456}, true, 1},
        {phones, {0, 0}, true, 1},
        {phones, {352, 440}, true, 2},
        {phones, {960, 1280}, true, 4},
        {phones, {320, 480}, false, 1},
        {phones, {500, 650}, false, 2},
        {phones, {100, 100}, false, 1},
        {phones + R"( devices "P")", {480, 640}, false, 2},
        {phones + R"( devices "PS")", {480, 640}, true, 2},
        {phones + R"( name "n")", {480, 640}, false, 2},
    };
    for (const auto& [header, screen, fits, scale] : cases) {
        SCOPED_TRACE(header + " on width " + std::to_string(screen.x));
        // The header stands after the first name, so a name in the header replaces N. That is how
        // the last case gets n, which differs only in case and is refused.
        const auto path = test::write_skin(device, R"(name "N" kind K { int One = 1 })" + header);
        EXPECT_EQ(Properties::check_version(path, u"N", screen), fits);
        properties.load_skin(path, screen);
        EXPECT_EQ(properties.get_int_scaled(u"", u"K", u"One", 0), scale);
    }
}

// The extension is matched without regard to case, and other files before the skin are skipped.
// Once an entry has the extension the search is over: a broken a.skin is not made up for by a good
// b.skin. The right content under another extension does not count.
TEST_F(SkinProperties, OnlyTheFirstSkinEntryOfAnArchiveCounts) {
    const std::string skin = skin_compiler::encode(skin_compiler::parse("", "empty"));
    const std::pair<std::vector<skin_compiler::NamedFile>, bool> cases[] = {
        {{{"readme.txt", "x"}, {"A.SKIN", skin}}, true},
        {{{"a.skin", "short"}, {"b.skin", skin}}, false},
        {{{"a.bin", skin}}, false},
    };
    for (const auto& [entries, valid] : cases) {
        device.write_file("a.skin", skin_compiler::make_archive(entries));
        EXPECT_EQ(Properties::check_version(u"\\a.skin", u"", {}), valid);
        properties.load_skin(u"\\a.skin", {});
        EXPECT_EQ(properties.is_valid(), valid);
    }
}

TEST_F(SkinProperties, ASkinThatIsReadShortIsDropped) {
    struct ShrunkenFile : os::File {
        using File::File;
        // Claims one byte more than the file holds, so a read of that size comes up short, as if
        // the file had shrunk after it was measured.
        int size() override { return File::size() + 1; }
    };
    ShrunkenFile file(test::write_skin(device, ""), os::File::Mode::Read);
    EXPECT_FALSE(read_skin_bytes(file, file.size()));
}

TEST_F(SkinProperties, APicturesFileMayHaveAnyName) {
    device.write_file("größe 100%.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2"
        height="2"/>)");
    load_skin(R"(kind K { picture P = "größe 100%.svg" })");
    // A skin whose picture cannot be found is invalid, so this also shows that the umlaut, the
    // space and the percent sign survived from the source to the loaded file.
    EXPECT_TRUE(properties.is_valid());
}

TEST_F(SkinProperties, LoadingRefreshesOnlyTheFormsOfThisObject) {
    // Replaces the refresh with a counter, so the test sees how often the loader called it.
    struct CountingForm : Form {
        explicit CountingForm(Properties& own) : Form(nullptr, own, u"Main") {}
        void refresh_skin() override { ++refreshes; }
        int refreshes = 0;
    };
    Properties other;
    test::load_skin(device, other, "form Main { }");
    load_skin("form Main { }");
    const CountingForm ours(properties);
    const CountingForm theirs(other);

    load_skin("form Main { }");
    device.write_file("a.lng", "");
    properties.load_translation(u"\\a.lng");
    // One refresh comes from the skin and one from the translation, even though that file is
    // empty. The loads before the form was made do not count.
    EXPECT_EQ(ours.refreshes, 2);
    EXPECT_EQ(theirs.refreshes, 0);
}

TEST_F(SkinProperties, WhatIsMissingEndsTheProgramWithAReport) {
    properties.load_skin(u"\\none.skin", {});
    // After a failed load, asking whether a form exists is allowed, while reading a value is
    // fatal.
    EXPECT_FALSE(properties.has_form(u"Main"));
    EXPECT_FATAL(properties.get_int(u"", u"", u"k", 0),
                 "Skin file {\\none.skin} was invalid, but no check_version performed");

    load_skin("form Main { } form Tall { point Size = 10, 999 }");
    EXPECT_FATAL(properties.get_int(u"", u"K", u"k", 0), "has no kind {K}");
    EXPECT_FATAL(properties.get_int(u"Main", u"c", u"k", 0), "form {Main} has no control {c}");
    // Tall is in the skin, but its height of 999 exceeds the work area of 266, so no form can be
    // chosen. The report therefore gives the size of the work area and lists the forms with what
    // decides the choice.
    EXPECT_FATAL(properties.get_control_count(u"Tall"),
                 "has no form {Tall} for workarea_size=240 266. list of all forms:\n"
                 "+Tall Size=10 999 Devices= good_for_device\n-Main\n");
}

}  // namespace
}  // namespace vestor
