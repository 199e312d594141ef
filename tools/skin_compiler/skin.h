#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tools/skin_compiler/picture_set.h"
#include "tools/skin_compiler/source_error.h"

namespace skin_compiler {

/// A name or a string of the skin, and where the source gave it. Ordered as the reader expects.
struct Text {
    std::u16string units;
    Location where;

    /// Throws when `utf8` is malformed.
    static Text from_utf8(std::string_view utf8, const Location& where);

    friend bool operator<(const Text& a, const Text& b) { return a.units < b.units; }
};

struct PictureUse {
    std::size_t index = 0;
    /// Source top-left, inner top-left, inner bottom-right, source bottom-right.
    std::array<Point, 4> corners;
    bool stretched = true;
};

/// The properties of a form, a control or a kind.
struct Section {
    std::map<Text, int> integers;
    std::map<Text, Point> points;
    std::map<Text, Text> strings;
    std::map<Text, PictureUse> pictures;
    std::map<Text, Color> colors;
    /// Indices into Skin::fonts.
    std::map<Text, std::size_t> fonts;
};

struct ListedControl {
    Text name;
    Text kind;
};

struct Form : Section {
    std::map<Text, Section> controls;
    std::vector<ListedControl> control_list;
};

/// All that a source describes, with every template and variable resolved.
struct Skin {
    static constexpr std::size_t max_header_text = 31;
    static constexpr std::size_t max_screens = 32;

    std::u16string name;
    std::u16string devices;
    std::vector<Point> screens;
    std::map<Text, Form> forms;
    std::map<Text, Section> kinds;
    PictureSet pictures;
    std::vector<std::u16string> fonts;
};

}  // namespace skin_compiler
