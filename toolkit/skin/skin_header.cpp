/*
 * Reads the fixed block at the start of a skin into a `SkinHeader` and works out from it whether,
 * and at what scale, the skin suits a device and a screen. Parsing comes first and checks only the
 * length, the opening mark and the two text fields; the offsets and counts are passed on as they
 * stand. The matching functions then need the header alone, and `choose_skin_scale` falls back on
 * `nearest_scale` when there is no exact match.
 */
#include "toolkit/skin/skin_header.h"

#include "toolkit/forms/platform_facts.h"

namespace vestor {
namespace {

constexpr std::u16string_view magic = u"\u0421\u043A\u0438\u043D";
constexpr int max_scale = 4;

namespace header_field {
constexpr SkinOffset name = 8;
constexpr SkinOffset form_tree = 72;
constexpr SkinOffset kind_tree = 76;
constexpr SkinOffset picture_count = 80;
constexpr SkinOffset font_count = 84;
constexpr SkinOffset name_list = 88;
// The 32 entries of 12 bytes fill 92 up to 476, where the devices begin, and their 64 bytes end at
// the header's size of 540.
constexpr SkinOffset screens = 92;
constexpr SkinOffset devices = 476;
}  // namespace header_field

constexpr std::size_t text_field_size = 64;
constexpr std::size_t screen_entry_size = 12;

/// The text ends within the field, and only zeros follow it.
bool is_valid_text_field(const SkinData& data, SkinOffset field) {
    // A field without a zero fails too, so a text has at most 31 units.
    bool ended = false;
    for (SkinOffset at = field; at < field + text_field_size; at += sizeof(char16_t)) {
        if (ended && data.u16(at) != 0) {
            return false;
        }
        ended = data.u16(at) == 0;
    }
    return ended;
}

int nearest_scale(const SkinHeader& header, kerno::Point screen_size) {
    const std::int64_t height = screen_size.y;
    // This is what a 0 by 0 entry scores, so with the strict comparison below such an entry never
    // wins.
    std::int64_t least_unused = height * screen_size.x + height;
    int best = 1;
    for (int scale = 1; scale <= max_scale; ++scale) {
        for (const SkinHeader::Screen& screen : header.screens) {
            const std::int64_t spare_width = screen_size.x - scale * screen.width;
            const std::int64_t spare_height = height - scale * screen.height;
            if (spare_width < 0 || spare_height < 0) {
                continue;
            }
            // Spare width weighs `height` times as much as spare height, which mostly just breaks
            // ties. On 480 by 640, an entry of 240 by 240 scores 640 * 240 + 400 = 154000 at scale
            // 1 and 160 at scale 2, so 2 wins. If nothing fits, the scale stays 1.
            if (const auto unused = height * spare_width + spare_height; unused < least_unused) {
                least_unused = unused;
                best = scale;
            }
        }
    }
    return best;
}

}  // namespace

std::optional<SkinHeader> parse_skin_header(const SkinData& data) {
    // The length is tested first, because the other tests read as far as byte 540.
    if (data.size() < SkinHeader::size || !is_valid_text_field(data, header_field::name) ||
        !is_valid_text_field(data, header_field::devices) || !data.starts_with(0, magic)) {
        return std::nullopt;
    }
    SkinHeader header{.name = data.text(header_field::name),
                      .form_tree = SectionNode{data.u32(header_field::form_tree)},
                      .kind_tree = SectionNode{data.u32(header_field::kind_tree)},
                      .picture_count = data.u32(header_field::picture_count),
                      .font_count = data.u32(header_field::font_count),
                      .name_list = data.u32(header_field::name_list),
                      .devices = data.text(header_field::devices)};
    SkinOffset entry = header_field::screens;
    for (SkinHeader::Screen& screen : header.screens) {
        screen = {data.u32(entry), data.u32(entry + 4)};
        entry += screen_entry_size;
    }
    return header;
}

bool devices_fit(std::u16string_view devices) {
    // The letter may stand anywhere, so a list with both letters fits both devices.
    return devices.empty() || devices.find(static_capability_is_smartphone() ? u'S' : u'P') !=
                                  std::u16string_view::npos;
}

std::optional<int> skin_fits_screen(const SkinHeader& header, std::u16string_view wanted_name,
                                    kerno::Point screen_size) {
    if (!devices_fit(header.devices) || (!wanted_name.empty() && header.name != wanted_name)) {
        return std::nullopt;
    }
    if (screen_size == kerno::Point{}) {
        return 1;
    }
    for (int scale = 1; scale <= max_scale; ++scale) {
        for (const SkinHeader::Screen& screen : header.screens) {
            if (screen_size.x == scale * screen.width && screen_size.y == scale * screen.height) {
                return scale;
            }
        }
    }
    // The 0 by 0 entry counts only after every exact match has failed, so a listed screen can
    // still give a larger scale.
    const SkinHeader::Screen& first = header.screens.front();
    return first.width == 0 && first.height == 0 ? std::optional(1) : std::nullopt;
}

int choose_skin_scale(const SkinHeader& header, kerno::Point screen_size) {
    const SkinHeader::Screen& first = header.screens.front();
    if (first.width == 0 || first.height == 0) {
        return 1;
    }
    // The name is left empty because the skin has already been picked. A device that doesn't fit
    // also ends in the nearest scale.
    return skin_fits_screen(header, {}, screen_size).value_or(nearest_scale(header, screen_size));
}

}  // namespace vestor
