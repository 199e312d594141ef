#pragma once

#include <array>
#include <cstddef>

// Where things lie in a skin file; docs/skins.md describes the format.
namespace vestor {

/// Counts bytes from the start of the skin. It is wider than those in the file, so sums don't wrap.
using SkinOffset = std::size_t;

/// The place of a form's, a control's or a kind's node.
enum class SectionNode : SkinOffset { None = 0 };

/// A section's tables, in the order in which its node lists them.
enum class NodeType { Integer, Point, String, Picture, Color, Font };

inline constexpr std::array node_types{NodeType::Integer, NodeType::Point, NodeType::String,
                                       NodeType::Picture, NodeType::Color, NodeType::Font};

constexpr std::size_t node_size(NodeType type) {
    constexpr std::array<std::size_t, node_types.size()> sizes{8, 6, 4, 20, 6, 8};
    return sizes[static_cast<std::size_t>(type)];
}

namespace section_field {
inline constexpr SkinOffset left = 0;
inline constexpr SkinOffset right = 4;
inline constexpr SkinOffset name = 8;
inline constexpr SkinOffset tables = 12;
inline constexpr SkinOffset end = 60;
// Only a form's node goes on.
inline constexpr SkinOffset control_tree = 60;
inline constexpr SkinOffset control_count = 64;
inline constexpr SkinOffset control_list = 68;
}  // namespace section_field

/// Every property node, and every entry of a control list, begins with the offset of its name.
namespace node_field {
inline constexpr SkinOffset value = 2;
/// Of an integer and of a font.
inline constexpr SkinOffset wide_value = 4;
inline constexpr SkinOffset picture_index = 18;
inline constexpr SkinOffset picture_stretch = 19;
}  // namespace node_field

/// An entry of a control list has the shape of a string node: a name, then the kind as its value.
inline constexpr NodeType control_entry_type = NodeType::String;

/// A run of nodes of one type.
struct NodeTable {
    NodeType type = NodeType::Integer;
    SkinOffset begin = 0;
    std::size_t count = 0;

    constexpr SkinOffset at(std::size_t index) const { return begin + index * node_size(type); }
    constexpr SkinOffset end() const { return at(count); }
};

}  // namespace vestor
