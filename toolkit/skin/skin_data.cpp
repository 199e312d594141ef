#include "toolkit/skin/skin_data.h"

namespace vestor {

std::u16string SkinData::text(SkinOffset at) const {
    std::u16string result;
    for (; u16(at) != 0; at += sizeof(char16_t)) {
        result += static_cast<char16_t>(u16(at));
    }
    return result;
}

int SkinData::compare(std::u16string_view wanted, SkinOffset at) const {
    const std::size_t common = common_length(at, wanted);
    const int stored = u16(at + common * sizeof(char16_t));
    if (common == wanted.size()) {
        return -stored;
    }
    return wanted[common] < stored ? -1 : 1;
}

bool SkinData::starts_with(SkinOffset at, std::u16string_view prefix) const {
    return common_length(at, prefix) == prefix.size();
}

NodeTable SkinData::table(SectionNode node, NodeType type) const {
    const SkinOffset bounds = section_field::tables + static_cast<SkinOffset>(type) * 8;
    const SkinOffset begin = field(node, bounds);
    const SkinOffset end = field(node, bounds + 4);
    return {type, begin, begin <= end ? (end - begin) / node_size(type) : size()};
}

NodeTable SkinData::control_list(SectionNode form) const {
    return {control_entry_type, static_cast<SkinOffset>(form) + section_field::control_list,
            field(form, section_field::control_count)};
}

std::vector<SectionNode> SkinData::preorder(SectionNode root) const {
    std::vector<SectionNode> nodes;
    for (std::vector pending{root}; !pending.empty();) {
        const SectionNode node = pending.back();
        pending.pop_back();
        if (node != SectionNode::None) {
            nodes.push_back(node);
            pending.push_back(link(node, section_field::right));
            pending.push_back(link(node, section_field::left));
        }
    }
    return nodes;
}

std::size_t SkinData::common_length(SkinOffset at, std::u16string_view other) const {
    std::size_t length = 0;
    while (length < other.size() && other[length] != 0 &&
           other[length] == u16(at + length * sizeof(char16_t))) {
        ++length;
    }
    return length;
}

}  // namespace vestor
