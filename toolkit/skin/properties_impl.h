#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kerno/nocopy.h"
#include "foundation/kerno/point.h"
#include "toolkit/graphics/color.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/picture.h"
#include "toolkit/skin/control_entry.h"
#include "toolkit/skin/skin_header.h"

namespace vestor {

/// One skin file, loaded for one screen: checked once, and from then on searched in place.
///
/// `select_*` give `SectionNode::None` for what the skin lacks; `find_*` end the program instead.
/// `read_*` give nothing for a missing key, and in `SectionNode::None` every key is missing.
class PropertiesImpl : kerno::Nocopy {
public:
    using Name = std::u16string_view;

    struct Counters {
        long comparisons = 0;
        long lookups = 0;
        long found = 0;
    };

    /// An invalid skin.
    PropertiesImpl();
    /// A file that cannot be used gives an invalid skin.
    PropertiesImpl(std::u16string_view path, kerno::Point screen_size);

    bool is_valid() const { return header_.has_value(); }
    const std::u16string& path() const { return path_; }
    int scale() const { return scale_; }
    Counters& counters() { return counters_; }

    /// The largest form that begins with `name` and fits this device.
    SectionNode select_form(Name name);
    SectionNode select_control(Name form, Name control);
    SectionNode select_kind(Name name);

    /// A control of a form; without a form, a kind; without either, no section.
    SectionNode find_section(Name form, Name control);
    SectionNode find_form(Name form);

    std::optional<int> read_integer(SectionNode section, Name key);
    std::optional<kerno::Point> read_point(SectionNode section, Name key);
    std::optional<Color> read_color(SectionNode section, Name key);
    std::optional<std::u16string> read_string(SectionNode section, Name key);
    std::optional<Picture> read_picture(SectionNode section, Name key);
    std::optional<Font> read_font(SectionNode section, Name key);

    /// Both end the program when the form is missing.
    int control_count(Name form);
    ControlEntry control_entry(Name form, int index);

private:
    /// The last section found, so that a run of lookups in it searches no tree.
    struct Selection {
        std::u16string name;
        SectionNode node = SectionNode::None;
    };

    static void log_node_sizes();
    bool load_pictures_and_fonts();

    /// Adds a line about each form to `form_list`, if one is given.
    SectionNode walk_forms(Name name, std::u16string* form_list);
    SectionNode select_in_tree(Selection& last, SectionNode root, Name name);
    SectionNode find_in_tree(SectionNode root, Name name);
    std::optional<SkinOffset> find_node(SectionNode section, NodeType type, Name key);
    int compare(Name wanted, SkinOffset text);
    SectionNode require_form(Name form);

    [[noreturn]] void report_no_skin() const;
    [[noreturn]] void report_no_kind(Name kind) const;
    [[noreturn]] void report_no_control(Name form, Name control) const;
    [[noreturn]] void report_no_form(Name form);

    std::u16string path_;
    kerno::Point workarea_size_;
    kerno::Point screen_size_;
    SkinData data_;
    std::optional<SkinHeader> header_;
    int scale_ = 1;
    std::vector<Picture> pictures_;
    std::vector<Font> fonts_;

    Selection form_;
    Selection control_;
    Selection kind_;
    Counters counters_;
};

}  // namespace vestor
