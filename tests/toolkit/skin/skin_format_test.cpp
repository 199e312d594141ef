// These skins are laid out by hand, so that the reader cannot share a mistake with the compiler.
#include <cstdint>

#include <gmock/gmock.h>

#include "tests/support/pixel_art.h"
#include "tests/support/toolkit_fixture.h"

namespace vestor {
namespace {

using kerno::Point;

// Builds a file by writing numbers and text at absolute offsets. Calls can be chained, and a later
// write replaces an earlier one, which is how the damaged skins are made from a sound one.
class RawSkin {
public:
    using Numbers = std::initializer_list<std::int64_t>;

    RawSkin& u8(std::size_t at, Numbers values) { return put(at, 1, values); }
    RawSkin& u16(std::size_t at, Numbers values) { return put(at, 2, values); }
    RawSkin& u32(std::size_t at, Numbers values) { return put(at, 4, values); }

    RawSkin& text(std::size_t at, std::string_view text) {
        for (const char character : text) {
            // Writes the character and a zero after it as 16-bit units. The next character
            // overwrites that zero, so only the last one remains as the end mark.
            u16(at, {character, 0});
            at += 2;
        }
        return *this;
    }

    /// A section node with empty tables.
    RawSkin& section(std::size_t at, std::int64_t left, std::int64_t right, std::int64_t name) {
        // Three numbers at the start and a zero at offset 56 make a node of 60 bytes. The tables
        // between them are empty only where nothing was written before, since the gap is filled
        // with zeros when the file grows.
        return u32(at, {left, right, name}).u32(at + 56, {0});
    }

    std::string bytes;

private:
    RawSkin& put(std::size_t at, int width, Numbers values) {
        // The file grows to hold the values, with zeros in any gap, and a write inside it leaves
        // the length alone.
        bytes.resize(std::max(bytes.size(), at + width * values.size()));
        for (const std::int64_t value : values) {
            for (int i = 0; i < width; ++i) {
                // The low byte goes first, and the cast keeps eight bits. So -3 in two bytes
                // becomes FD FF.
                bytes[at++] = static_cast<char>(value >> (8 * i));
            }
        }
        return *this;
    }
};

/// Everything lies at odd offsets, the kind tree is a chain, and a 60-byte node ends the file.
RawSkin small_skin() {
    RawSkin skin;
    skin.u16(0, {0x0421, 0x043A, 0x0438, 0x043D}).text(8, "Family");
    // The first two numbers are the offsets of the root form and the root kind, and the last is
    // that of the name list, which starts with the picture p. The screen of 120 by 160 follows at
    // 92.
    skin.u32(72, {701, 861, 1, 1, 575}).u32(92, {120, 160}).text(476, "S");
    skin.text(541, "A").text(545, "B").text(549, "C").text(553, "k").text(557, "v");
    skin.text(561, "Main").text(575, "p").text(579, "9 0 0 0 X");

    // One value of each type, and each record starts with 553, the offset of the key k. The
    // records lie end to end from 601 to 653.
    skin.u16(601, {553, 0}).u32(605, {-70000});
    skin.u16(609, {553, -3, 4});
    skin.u16(615, {553, 557});
    skin.u16(619, {553, 1, 2, 3, 4, 5, 6, 7, 8}).u8(637, {0, 7});
    skin.u16(639, {553}).u8(641, {10, 20, 30, 40});
    skin.u16(645, {553, 0}).u32(649, {0});

    // A form is a section of 60 bytes followed by the offset of its controls and the length of its
    // control list. The list comes right after, at 769, as pairs of name and kind: B is of kind v.
    skin.section(701, 0, 0, 561).u32(761, {801, 1}).u16(769, {545, 557});
    skin.section(801, 0, 0, 545).u32(813, {601, 609});
    skin.section(861, 0, 921, 541).section(921, 0, 981, 545).section(981, 0, 0, 549);
    // Pairs of begin and end, one for each type of value, in the last node of the chain. It begins
    // at 981, so the twelve numbers end at 1041, which is also the end of the file.
    skin.u32(993, {601, 609, 609, 615, 615, 619, 619, 639, 639, 645, 645, 653});
    return skin;
}

class SkinFormat : public test::SmartphoneTest {
protected:
    // The skin names a picture p, and without this file even the sound skin would be invalid.
    SkinFormat() { device.write_file("p.bmp", test::bmp_of(test::Art(8, "aaaaaaaa"))); }

    bool loads(const RawSkin& skin) {
        device.write_file("raw.skin", skin.bytes);
        // The screen is twice the 120 by 160 of the skin, so the values are read at scale 2.
        properties.load_skin(u"\\raw.skin", {240, 320});
        return properties.is_valid();
    }

    // Reads values of each type, ignoring the results. The questions come first because a lookup
    // in a form, control or kind that does not exist ends the program, and damage to a name can
    // cause just that.
    void read_everything() {
        if (properties.has_form(u"Main") && properties.get_control_count(u"Main") > 0) {
            properties.get_control_entry(u"Main", properties.get_control_count(u"Main") - 1);
        }
        if (properties.has_control(u"Main", u"B")) {
            properties.get_int(u"Main", u"B", u"k", 0);
        }
        if (properties.has_kind(u"C")) {
            properties.get_int_scaled(u"", u"C", u"k", 0);
            properties.get_point(u"", u"C", u"k", {});
            properties.get_string(u"", u"C", u"k", u"");
            properties.get_picture(u"", u"C", u"k", {});
            properties.get_color(u"", u"C", u"k", {});
            properties.get_font(u"", u"C", u"k", {});
        }
    }
};

TEST_F(SkinFormat, EveryFieldIsReadFromItsPlace) {
    ASSERT_TRUE(loads(small_skin()));
    EXPECT_TRUE(Properties::check_version(u"\\raw.skin", u"Family", {240, 320}));

    // The value does not fit into 16 bits, so it shows that all four bytes are read, and with
    // their sign.
    EXPECT_EQ(properties.get_int(u"Main", u"B", u"k", 0), -70000);
    ASSERT_EQ(properties.get_control_count(u"Main"), 1);
    EXPECT_EQ(properties.get_control_entry(u"Main", 0).name, u"B");
    EXPECT_EQ(properties.get_control_entry(u"Main", 0).kind, u"v");

    EXPECT_EQ(properties.get_point(u"", u"C", u"k", {}), (Point{-6, 8}));
    EXPECT_EQ(properties.get_string(u"", u"C", u"k", u""), u"v");
    EXPECT_EQ(properties.get_color(u"", u"C", u"k", {}), (Color{10, 20, 30, 40}));
    EXPECT_EQ(properties.get_font(u"", u"C", u"k", {}).get_scale(), 2);
    const Picture picture = properties.get_picture(u"", u"C", u"k", {});
    // The record holds the numbers 1 to 8, which are four points in a row, each doubled by the
    // scale: 1, 2 becomes 2, 4 and 7, 8 becomes 14, 16.
    EXPECT_EQ(picture.get_source_top_left(), (Point{2, 4}));
    EXPECT_EQ(picture.get_inner_top_left(), (Point{6, 8}));
    EXPECT_EQ(picture.get_inner_bottom_right(), (Point{10, 12}));
    EXPECT_EQ(picture.get_source_bottom_right(), (Point{14, 16}));
    EXPECT_TRUE(picture.get_stretch());
}

TEST_F(SkinFormat, DamageMakesTheSkinInvalid) {
    // Each case damages one thing. The 32 letters fill the name up to offset 72, where their end
    // mark hits the root form, so that offset is written again. Node 981 has 60 bytes left in the
    // file, too few for a form. The table from 1033 to 1049 is as long as two int records but runs
    // past 1041. With one picture and one font, index 1 is already outside, and no file q exists.
    const std::pair<const char*, RawSkin> cases[] = {
        {"magic", small_skin().u16(6, {0})},
        {"name without an end", small_skin().text(8, std::string(32, 'n')).u32(72, {701})},
        {"text after the devices", small_skin().u16(480, {'P'})},
        {"root outside", small_skin().u32(76, {0xFFFFFFF0})},
        {"form node cut short", small_skin().u32(72, {981})},
        {"section name outside", small_skin().u32(869, {2000})},
        {"cycle of kinds", small_skin().u32(981, {861})},
        {"cycle of controls", small_skin().u32(805, {801})},
        {"cycle of forms", small_skin().u32(701, {701})},
        {"table past the end", small_skin().u32(993, {1033, 1049})},
        {"table that ends before it begins", small_skin().u32(993, {609, 601})},
        {"control list past the end", small_skin().u32(765, {0x40000000})},
        {"control kind outside", small_skin().u16(771, {2000})},
        {"key outside", small_skin().u16(639, {2000})},
        {"string without an end", small_skin().u16(617, {1041}).u16(1041, {'x'})},
        {"picture index", small_skin().u8(637, {1})},
        {"font index", small_skin().u32(649, {1})},
        {"name list too short", small_skin().u32(84, {0xFFFFFFFF})},
        {"missing picture", small_skin().text(575, "q")},
    };
    for (const auto& [damage, skin] : cases) {
        EXPECT_FALSE(loads(skin)) << damage;
    }
    // The full length is 1041, so 1040 lacks a single byte. Sizes 539 and 540 end before the first
    // section name at 541.
    for (const std::size_t size : {0, 539, 540, 1040}) {
        RawSkin skin = small_skin();
        skin.bytes.resize(size);
        EXPECT_FALSE(loads(skin)) << size;
    }
}

TEST_F(SkinFormat, WhatStillLoadsWithAByteChangedCanBeRead) {
    const RawSkin sound = small_skin();
    // Every byte is set to 0xFF in turn. A skin may be refused or accepted, but once accepted it
    // must be readable without a crash or a fatal report, which is all this test asks.
    for (std::size_t at = 0; at < sound.bytes.size(); ++at) {
        if (loads(RawSkin(sound).u8(at, {0xFF}))) {
            read_everything();
        }
    }
}

TEST_F(SkinFormat, VeryDeepAndSharedTreesAreSound) {
    // The new nodes start beyond the 1041 bytes of the small skin, so its names and tables stay
    // usable.
    constexpr std::int64_t first = 2000;
    constexpr std::int64_t node_size = 68;
    constexpr std::int64_t end = first + 50'000 * node_size;

    // A chain of forms, each of which has the rest of the chain as its controls.
    RawSkin chain = small_skin().u32(72, {first});
    // Kinds whose two children are one node: 2 to the 50,000 paths.
    RawSkin ladder = small_skin().u32(76, {first});
    // Recursion through 50,000 levels could exhaust the stack, and following each path of the
    // ladder would never finish. Meeting a node twice is no cycle, so the ladder must be accepted.
    // The last node has no successor and carries the name looked up below, Main or C, while the
    // others are called A, so the lookup has to reach the very end.
    for (std::int64_t at = first; at < end; at += node_size) {
        const std::int64_t next = at + node_size < end ? at + node_size : 0;
        chain.section(at, 0, next, next == 0 ? 561 : 541).u32(at + 60, {next, 0});
        ladder.section(at, next, next, next == 0 ? 549 : 541);
    }
    ASSERT_TRUE(loads(chain));
    EXPECT_TRUE(properties.has_form(u"Main"));
    ASSERT_TRUE(loads(ladder));
    EXPECT_TRUE(properties.has_kind(u"C"));
}

}  // namespace
}  // namespace vestor
