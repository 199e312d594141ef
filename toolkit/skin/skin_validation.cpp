/*
 * Decides whether a skin's offsets, counts and indexes can be followed, before anything relies on
 * them. The constructor scans the data once for terminators, which makes each later text check a
 * single comparison. The walks over forms, control trees and kinds check the nodes and gather
 * their tables in `tables_`; `check_tables` then goes through these together, so it has to run
 * last. `visits_` is kept across the trees, so a control tree shared by several forms is walked
 * once.
 */
#include "toolkit/skin/skin_validation.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vestor {
namespace {

class Validator {
public:
    Validator(const SkinData& data, const SkinHeader& header) : data_(data), header_(header) {
        // Every byte offset is tried, odd ones too, since texts may be unaligned. Each limit ends
        // up one past the last zero unit of its parity: if that is at 6, a text may begin at 6 but
        // not at 8. With no zero at all the limit stays 0 and no text passes.
        for (SkinOffset at = 0; fits(at, sizeof(char16_t)); ++at) {
            if (data.u16(at) == 0) {
                text_limits_[at % 2] = at + 1;
            }
        }
    }

    bool run() {
        return check_name_list() && check_forms() && check_tree(header_.kind_tree) &&
               check_tables();
    }

private:
    enum class Visit { Open, Done };

    bool fits(SkinOffset at, std::size_t size) const { return at + size <= data_.size(); }
    bool is_text(SkinOffset at) const { return at < text_limits_[at % 2]; }

    bool check_name_list() const {
        SkinOffset at = header_.name_list;
        // Each terminator counts off one text, so an empty text counts as well. `is_text` also
        // keeps the read inside the data, and a huge count fails once the last zero is passed.
        for (std::size_t left = header_.picture_count + header_.font_count; left > 0;
             at += sizeof(char16_t)) {
            if (!is_text(at)) {
                return false;
            }
            left -= data_.u16(at) == 0 ? 1 : 0;
        }
        return true;
    }

    /// A form is chosen by walking the whole tree, so here no node may be reached twice.
    bool check_forms() {
        std::unordered_set<SectionNode> seen;
        std::vector<SectionNode> pending{header_.form_tree};
        while (!pending.empty()) {
            const SectionNode form = pending.back();
            pending.pop_back();
            if (form == SectionNode::None) {
                continue;
            }
            // The order matters: `check_section` proves that the node's 68 bytes lie in the data
            // before the link at 60 is read.
            if (!seen.insert(form).second || !check_section(form, section_field::control_list) ||
                !check_tree(data_.link(form, section_field::control_tree))) {
                return false;
            }
            // Its entries are shaped like string nodes, so `check_tables` tests both name and kind
            // as texts.
            add_table(data_.control_list(form));
            pending.push_back(data_.link(form, section_field::left));
            pending.push_back(data_.link(form, section_field::right));
        }
        return true;
    }

    /// A depth-first walk, in which a link to a node that is still open closes a cycle.
    bool check_tree(SectionNode root) {
        // A node is pushed again as `Done` beneath its two children, so it is closed only when
        // both subtrees are finished. If B, a child of A, links back to A, it finds A still `Open`
        // and the walk fails. A node already `Done` is merely shared and is passed over.
        std::vector<std::pair<SectionNode, Visit>> pending{{root, Visit::Open}};
        while (!pending.empty()) {
            const auto [node, step] = pending.back();
            pending.pop_back();
            if (node == SectionNode::None) {
                continue;
            }
            const auto [visit, is_new] = visits_.try_emplace(node, Visit::Open);
            // When a new node fails `check_section`, control falls to the last branch: its entry
            // was just made `Open`, so the walk returns false.
            if (is_new && check_section(node, section_field::end)) {
                pending.emplace_back(node, Visit::Done);
                pending.emplace_back(data_.link(node, section_field::left), Visit::Open);
                pending.emplace_back(data_.link(node, section_field::right), Visit::Open);
            } else if (step == Visit::Done) {
                visit->second = Visit::Done;
            } else if (visit->second == Visit::Open) {
                return false;
            }
        }
        return true;
    }

    bool check_section(SectionNode node, std::size_t size) {
        if (!fits(static_cast<SkinOffset>(node), size)) {
            return false;
        }
        for (const NodeType type : node_types) {
            add_table(data_.table(node, type));
        }
        return is_text(data_.field(node, section_field::name));
    }

    void add_table(const NodeTable& table) {
        // An empty table is dropped, so where it begins doesn't matter.
        if (table.count > 0) {
            tables_.push_back(table);
        }
    }

    /// Tables can overlap. Those whose nodes coincide are sorted next to each other, and each is
    /// checked only from where the ones before it ended.
    bool check_tables() {
        const auto grid = [](const NodeTable& table) {
            // Two tables of a type can share whole nodes only if they begin at the same remainder.
            // String tables at 100 and 108 do; one at 102 cuts across their nodes and needs its
            // own check.
            return std::pair(table.type, table.begin % node_size(table.type));
        };
        std::ranges::sort(tables_, [&](const NodeTable& a, const NodeTable& b) {
            return std::pair(grid(a), a.begin) < std::pair(grid(b), b.begin);
        });
        SkinOffset checked = 0;
        for (std::size_t i = 0; i < tables_.size(); ++i) {
            const NodeTable& table = tables_[i];
            if (i > 0 && grid(table) != grid(tables_[i - 1])) {
                checked = 0;
            }
            // After a table from 100 to 120, one from 108 to 124 has only the node at 120 left to
            // check. A count that runs past the data ends the loop at the first node that doesn't
            // fit.
            for (checked = std::max(checked, table.begin); checked < table.end();
                 checked += node_size(table.type)) {
                if (!check_node(table.type, checked)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool check_node(NodeType type, SkinOffset node) const {
        // The size test must come before any read of the node. Integers, points and colors hold
        // plain values, so for them the name is all that remains to check.
        if (!fits(node, node_size(type)) || !is_text(data_.u16(node))) {
            return false;
        }
        switch (type) {
        case NodeType::String: return is_text(data_.u16(node + node_field::value));
        case NodeType::Picture:
            return data_.u8(node + node_field::picture_index) < header_.picture_count;
        case NodeType::Font: return data_.u32(node + node_field::wide_value) < header_.font_count;
        default: return true;
        }
    }

    const SkinData& data_;
    const SkinHeader& header_;
    /// For even and for odd offsets: a text that begins below the limit has its terminator.
    std::array<SkinOffset, 2> text_limits_{};
    std::unordered_map<SectionNode, Visit> visits_;
    std::vector<NodeTable> tables_;
};

}  // namespace

bool is_sound_skin(const SkinData& data, const SkinHeader& header) {
    return Validator(data, header).run();
}

}  // namespace vestor
