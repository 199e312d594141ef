/*
 * Reads a keyboard layout from XML and answers which digit stands for a character. `load()`
 * collects the labels of the View part first, then joins them by `Dst` to the ranges of the Filter
 * part. The result is held twice: as the sorted list of mappings, and as a table indexed by
 * character for quick tests while filtering.
 */
#include "app/model/keyboard.h"

#include <algorithm>
#include <map>

#include "foundation/kerno/characters.h"
#include "foundation/os/xml_node.h"

namespace {

std::u16string attribute(const os::XmlNode& node, std::u16string_view name) {
    std::u16string text;
    node.get_attribute(name, text);
    return text;
}

std::map<std::u16string, std::u16string> read_labels(const os::XmlNode& view) {
    std::map<std::u16string, std::u16string> labels;
    for (int index = 0, count = view.child_count(); index < count; ++index) {
        const os::XmlNode key = view.child_at(index);
        // If two keys have the same `Dst`, the later label wins.
        labels[attribute(key, u"Dst")] = attribute(key, u"Text");
    }
    return labels;
}

}  // namespace

std::u16string Keyboard::text_for_dst(std::u16string_view dst) const {
    const auto mapping = std::ranges::find(mappings_, dst, &KeyMapping::Dst);
    return mapping == mappings_.end() ? std::u16string() : mapping->Text;
}

void Keyboard::load(std::u16string_view path) {
    const os::XmlNode data = os::XmlNode::load(path).child(u"DATA");
    default_name = attribute(data, u"default");
    smartphone_name = attribute(data, u"smartphone");

    auto labels = read_labels(data.child(u"View"));
    const os::XmlNode filter = data.child(u"Filter");
    for (int index = 0, count = filter.child_count(); index < count; ++index) {
        const os::XmlNode range = filter.child_at(index);
        const std::u16string dst = attribute(range, u"Dst");
        // A range whose `Dst` has no label gets an empty text.
        mappings_.push_back({.Text = labels[dst],
                             .SrcMin = kerno::to_upper(attribute(range, u"SrcMin")),
                             .SrcMax = kerno::to_upper(attribute(range, u"SrcMax")),
                             .Dst = dst});
        add_to_table(mappings_.back());
    }
    std::ranges::sort(mappings_, {}, &KeyMapping::SrcMin);
}

void Keyboard::add_to_table(const KeyMapping& mapping) {
    // Such a mapping stays in `mappings_` but not in the table, since `key_bit()` works for '0' to
    // '9' only.
    if (mapping.Dst.size() != 1 || !kerno::is_digit(mapping.Dst[0])) {
        return;
    }
    const std::size_t first = mapping.SrcMin[0];
    const std::size_t last = mapping.SrcMax[0];
    // The table grows but does not shrink: for "A" to "C" it needs at least 68 entries, as "C" is
    // 67, and with `Dst` "2" entries 65 to 67 gain bit 4.
    keys_of_.resize(std::max(keys_of_.size(), last + 1));
    for (std::size_t character = first; character <= last; ++character) {
        keys_of_[character] |= key_bit(mapping.Dst[0]);
    }
}
