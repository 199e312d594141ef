#include "toolkit/skin/properties_impl.h"

#include <cstdint>
#include <utility>

#include "foundation/kerno/text.h"
#include "foundation/os/fatal_error.h"
#include "foundation/os/log.h"
#include "toolkit/forms/platform_facts.h"
#include "toolkit/graphics/picture_source.h"
#include "toolkit/skin/skin_file.h"
#include "toolkit/skin/skin_validation.h"

namespace vestor {
namespace {

/// Of all pictures and masks together: a few bytes of a file can decode to millions.
constexpr std::int64_t max_skin_pixels = 32'000'000;

std::int64_t pixel_count(HBITMAP bitmap) {
    BITMAP facts;
    GetObjectW(bitmap, facts);
    return std::int64_t{facts.bmWidth} * facts.bmHeight;
}

}  // namespace

PropertiesImpl::PropertiesImpl() { log_node_sizes(); }

PropertiesImpl::PropertiesImpl(std::u16string_view path, kerno::Point screen_size)
    : path_(path), screen_size_(screen_size) {
    log_node_sizes();
    workarea_size_ = get_workarea(false).size;
    data_ = read_skin_data(path);
    header_ = parse_skin_header(data_);
    if (!header_) {
        return;
    }
    scale_ = choose_skin_scale(*header_, screen_size);
    if (!is_sound_skin(data_, *header_) || !load_pictures_and_fonts()) {
        header_.reset();
    }
}

void PropertiesImpl::log_node_sizes() {
    constexpr std::pair<NodeType, const char*> nodes[] = {{NodeType::Integer, "IntegerNode"},
                                                          {NodeType::Point, "PointNode"},
                                                          {NodeType::Color, "ColorNode"},
                                                          {NodeType::String, "StringNode"},
                                                          {NodeType::Picture, "PictureNode"}};
    for (const auto& [type, name] : nodes) {
        const int size = static_cast<int>(node_size(type));
        os::log() << "sizeof(" << name << ")=" << size << "\n" << name << "::Size=" << size << "\n";
    }
}

bool PropertiesImpl::load_pictures_and_fonts() {
    const auto held_open = PictureSource::open(path_);
    SkinOffset at = header_->name_list;
    const auto next_name = [&] {
        std::u16string name = data_.text(at);
        at += (name.size() + 1) * sizeof(char16_t);
        return name;
    };
    for (std::int64_t pixels = 0; pictures_.size() < header_->picture_count;) {
        const std::u16string name = next_name();
        const PictureRep& picture = *pictures_.emplace_back(path_, name, false, scale_).get_rep();
        pixels += pixel_count(picture.get_color_bitmap()) + pixel_count(picture.get_mask_bitmap());
        if (!picture.is_loaded() || pixels > max_skin_pixels) {
            os::log() << "PropertiesImpl::PropertiesImpl picture failed to load {" << name << "}\n";
            return false;
        }
    }
    while (fonts_.size() < header_->font_count) {
        fonts_.emplace_back(scale_).set_spec(next_name());
    }
    return true;
}

SectionNode PropertiesImpl::select_form(Name name) {
    if (name != form_.name) {
        form_ = {};
        control_ = {};
        if (is_valid() && !name.empty()) {
            form_ = {std::u16string(name), walk_forms(name, nullptr)};
        }
    }
    return form_.node;
}

SectionNode PropertiesImpl::select_control(Name form, Name control) {
    const SectionNode node = select_form(form);
    if (node == SectionNode::None) {
        return SectionNode::None;
    }
    return select_in_tree(control_, data_.link(node, section_field::control_tree), control);
}

SectionNode PropertiesImpl::select_kind(Name name) {
    if (!is_valid() || name.empty()) {
        return SectionNode::None;
    }
    return select_in_tree(kind_, header_->kind_tree, name);
}

SectionNode PropertiesImpl::find_section(Name form, Name control) {
    ++counters_.lookups;
    if (!is_valid()) {
        report_no_skin();
    }
    const SectionNode section = form.empty() ? select_kind(control) : select_control(form, control);
    if (section == SectionNode::None && !form.empty()) {
        report_no_control(form, control);
    }
    if (section == SectionNode::None && !control.empty()) {
        report_no_kind(control);
    }
    return section;
}

SectionNode PropertiesImpl::find_form(Name form) {
    ++counters_.lookups;
    return require_form(form);
}

std::optional<int> PropertiesImpl::read_integer(SectionNode section, Name key) {
    const auto node = find_node(section, NodeType::Integer, key);
    if (!node) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(data_.u32(*node + node_field::wide_value));
}

std::optional<kerno::Point> PropertiesImpl::read_point(SectionNode section, Name key) {
    const auto node = find_node(section, NodeType::Point, key);
    if (!node) {
        return std::nullopt;
    }
    const SkinOffset at = *node + node_field::value;
    return kerno::Point{static_cast<std::int16_t>(data_.u16(at)) * scale_,
                        static_cast<std::int16_t>(data_.u16(at + 2)) * scale_};
}

std::optional<Color> PropertiesImpl::read_color(SectionNode section, Name key) {
    const auto node = find_node(section, NodeType::Color, key);
    if (!node) {
        return std::nullopt;
    }
    const SkinOffset at = *node + node_field::value;
    return Color{data_.u8(at), data_.u8(at + 1), data_.u8(at + 2), data_.u8(at + 3)};
}

std::optional<std::u16string> PropertiesImpl::read_string(SectionNode section, Name key) {
    const auto node = find_node(section, NodeType::String, key);
    if (!node) {
        return std::nullopt;
    }
    return data_.text(data_.u16(*node + node_field::value));
}

std::optional<Picture> PropertiesImpl::read_picture(SectionNode section, Name key) {
    const auto node = find_node(section, NodeType::Picture, key);
    if (!node) {
        return std::nullopt;
    }
    const auto corner = [&](SkinOffset index) {
        const SkinOffset at = *node + node_field::value + index * 4;
        return kerno::Point{data_.u16(at) * scale_, data_.u16(at + 2) * scale_};
    };
    Picture picture = pictures_[data_.u8(*node + node_field::picture_index)];
    picture.set_source_top_left(corner(0));
    picture.set_inner_top_left(corner(1));
    picture.set_inner_bottom_right(corner(2));
    picture.set_source_bottom_right(corner(3));
    picture.set_stretch(data_.u8(*node + node_field::picture_stretch) != 0);
    return picture;
}

std::optional<Font> PropertiesImpl::read_font(SectionNode section, Name key) {
    const auto node = find_node(section, NodeType::Font, key);
    if (!node) {
        return std::nullopt;
    }
    return fonts_[data_.u32(*node + node_field::wide_value)];
}

int PropertiesImpl::control_count(Name form) {
    return static_cast<int>(data_.control_list(require_form(form)).count);
}

ControlEntry PropertiesImpl::control_entry(Name form, int index) {
    if (index < 0 || index >= control_count(form)) {
        os::fatal_error(u"PropertiesImpl::control_entry",
                        kerno::concat("Form {", form, "} lists no control ", index));
    }
    const SkinOffset entry = data_.control_list(require_form(form)).at(index);
    return {data_.text(data_.u16(entry)), data_.text(data_.u16(entry + node_field::value))};
}

SectionNode PropertiesImpl::walk_forms(Name name, std::u16string* form_list) {
    const auto note = [&](const auto&... pieces) {
        if (form_list != nullptr) {
            *form_list += kerno::concat(pieces...);
        }
    };
    SectionNode best = SectionNode::None;
    kerno::Point best_size;
    for (const SectionNode form : data_.preorder(header_->form_tree)) {
        const SkinOffset form_name = data_.field(form, section_field::name);
        if (!data_.starts_with(form_name, name)) {
            note("-", data_.text(form_name), "\n");
            continue;
        }
        const kerno::Point size = read_point(form, u"Size").value_or(kerno::Point{});
        const std::u16string devices = read_string(form, u"Devices").value_or(u"");
        const bool fullscreen = read_integer(form, u"Fullscreen").value_or(0) != 0;
        const bool suits_device = devices_fit(devices);
        note("+", data_.text(form_name), " Size=", size, " Devices=", devices,
             suits_device ? " good_for_device\n" : "\n");

        const kerno::Point room = fullscreen ? screen_size_ : workarea_size_;
        if (suits_device && size.x <= room.x && size.y <= room.y &&
            std::pair(size.x, size.y) >= std::pair(best_size.x, best_size.y)) {
            best = form;
            best_size = size;
        }
    }
    return best;
}

SectionNode PropertiesImpl::select_in_tree(Selection& last, SectionNode root, Name name) {
    if (last.node == SectionNode::None || last.name != name) {
        last = {std::u16string(name), find_in_tree(root, name)};
    }
    return last.node;
}

SectionNode PropertiesImpl::find_in_tree(SectionNode root, Name name) {
    SectionNode node = root;
    while (node != SectionNode::None) {
        const int order = compare(name, data_.field(node, section_field::name));
        if (order == 0) {
            break;
        }
        node = data_.link(node, order < 0 ? section_field::left : section_field::right);
    }
    return node;
}

std::optional<SkinOffset> PropertiesImpl::find_node(SectionNode section, NodeType type, Name key) {
    if (section == SectionNode::None) {
        return std::nullopt;
    }
    const NodeTable table = data_.table(section, type);
    for (std::size_t low = 0, high = table.count; low != high;) {
        const std::size_t middle = low + (high - low) / 2;
        const int order = compare(key, data_.u16(table.at(middle)));
        if (order == 0) {
            ++counters_.found;
            return table.at(middle);
        }
        if (order > 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return std::nullopt;
}

int PropertiesImpl::compare(Name wanted, SkinOffset text) {
    ++counters_.comparisons;
    return data_.compare(wanted, text);
}

SectionNode PropertiesImpl::require_form(Name form) {
    if (!is_valid()) {
        report_no_skin();
    }
    const SectionNode node = select_form(form);
    if (node == SectionNode::None) {
        report_no_form(form);
    }
    return node;
}

void PropertiesImpl::report_no_skin() const {
    os::fatal_error(
        u"report_no_skin",
        kerno::concat("Skin file {", path_, "} was invalid, but no check_version performed"));
}

void PropertiesImpl::report_no_kind(Name kind) const {
    os::fatal_error(u"report_no_form",
                    kerno::concat("Skin file {", path_, "} has no kind {", kind, "}"));
}

void PropertiesImpl::report_no_control(Name form, Name control) const {
    os::fatal_error(u"report_no_control", kerno::concat("Skin file {", path_, "} form {", form,
                                                        "} has no control {", control, "}"));
}

void PropertiesImpl::report_no_form(Name form) {
    std::u16string form_list;
    walk_forms(form, &form_list);
    os::fatal_error(u"report_no_form", kerno::concat("Skin file {", path_, "} has no form {", form,
                                                     "} for workarea_size=", workarea_size_,
                                                     ". list of all forms:\n", form_list));
}

}  // namespace vestor
