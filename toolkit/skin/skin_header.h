#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/kerno/point.h"
#include "toolkit/skin/skin_data.h"

namespace vestor {

struct SkinHeader {
    static constexpr int size = 540;

    struct Screen {
        std::int64_t width = 0;
        std::int64_t height = 0;
    };

    /// The family of skins that this one belongs to.
    std::u16string name;
    SectionNode form_tree = SectionNode::None;
    SectionNode kind_tree = SectionNode::None;
    std::size_t picture_count = 0;
    std::size_t font_count = 0;
    /// The picture names and then the font specs, back to back.
    SkinOffset name_list = 0;
    /// What the skin was drawn for, at scale 1. A first entry of 0 by 0 means any screen.
    std::array<Screen, 32> screens;
    std::u16string devices;
};

/// Nothing when the data does not begin with a header.
std::optional<SkinHeader> parse_skin_header(const SkinData& data);

/// Whether a list of devices, "S" for Smartphone and "P" for Pocket PC, is empty or has this one.
bool devices_fit(std::u16string_view devices);

/// The scale at which the skin suits this device and screen. An empty name accepts any.
std::optional<int> skin_fits_screen(const SkinHeader& header, std::u16string_view wanted_name,
                                    kerno::Point screen_size);

/// The scale at which the skin suits the screen, or else leaves the least of it unused.
int choose_skin_scale(const SkinHeader& header, kerno::Point screen_size);

}  // namespace vestor
