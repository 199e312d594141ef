#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/skin/skin_format.h"

namespace vestor {

/// A skin's bytes, read in place at any alignment. No read is checked: see `is_sound_skin`.
class SkinData {
public:
    SkinData() = default;
    explicit SkinData(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::size_t size() const { return bytes_.size(); }

    std::uint8_t u8(SkinOffset at) const { return bytes_[at]; }
    std::uint16_t u16(SkinOffset at) const {
        return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8);
    }
    std::uint32_t u32(SkinOffset at) const { return u16(at) | std::uint32_t{u16(at + 2)} << 16; }

    std::u16string text(SkinOffset at) const;
    /// Negative when `wanted` sorts before the text at `at`, 0 when they are equal.
    int compare(std::u16string_view wanted, SkinOffset at) const;
    bool starts_with(SkinOffset at, std::u16string_view prefix) const;

    /// One of the `section_field`s of a node.
    SkinOffset field(SectionNode node, SkinOffset field) const {
        return u32(static_cast<SkinOffset>(node) + field);
    }
    SectionNode link(SectionNode node, SkinOffset which) const {
        return SectionNode{field(node, which)};
    }
    /// One whose end lies before its begin comes out larger than the skin.
    NodeTable table(SectionNode node, NodeType type) const;
    NodeTable control_list(SectionNode form) const;
    /// The nodes of a tree: each, then its left subtree, then its right one.
    std::vector<SectionNode> preorder(SectionNode root) const;

private:
    /// How many units the text at `at` and `other` have in common.
    std::size_t common_length(SkinOffset at, std::u16string_view other) const;

    std::vector<std::uint8_t> bytes_;
};

}  // namespace vestor
