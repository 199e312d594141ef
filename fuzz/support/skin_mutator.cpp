// A skin is all offsets, so few of libFuzzer's own changes leave one that loads. Most of these do.

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>
#include <span>

#include "toolkit/skin/skin_validation.h"

// Provided by libFuzzer. It changes the data in place, up to the largest size given, and returns
// the new size.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace {

using namespace vestor;
using Bytes = std::span<std::uint8_t>;

constexpr std::array<std::uint8_t, 4> skin_magic{0x21, 0x04, 0x3A, 0x04};
constexpr std::size_t most_changes = 24;
constexpr std::size_t window_size = 16;

// Gathers the kinds, the forms and the controls of each form as sections, then takes from every
// section its table for each node type. The control list of each form is added as a table of its
// own.
std::vector<NodeTable> filled_tables(const SkinData& data, const SkinHeader& header) {
    std::vector<NodeTable> tables;
    std::vector<SectionNode> sections = data.preorder(header.kind_tree);
    for (const SectionNode form : data.preorder(header.form_tree)) {
        tables.push_back(data.control_list(form));
        sections.push_back(form);
        std::ranges::copy(data.preorder(data.link(form, section_field::control_tree)),
                          std::back_inserter(sections));
    }
    for (const SectionNode section : sections) {
        for (const NodeType type : node_types) {
            tables.push_back(data.table(section, type));
        }
    }
    // A node is drawn with a remainder by the table's count, so a count of 0 must not get through.
    std::erase_if(tables, [](const NodeTable& table) { return table.count == 0; });
    return tables;
}

// Works in the caller's buffer and never changes its length. The same archive and seed draw the
// same random numbers.
class Mutator {
public:
    Mutator(Bytes archive, unsigned seed) : archive_(archive), random_(seed) {}

    // From 0 to limit - 1. The limit must not be 0.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    /// Leaves every offset pointing where it did.
    void change_some_bytes() {
        // The window is cut short at the end: in 100 bytes, a start at 95 leaves 5. Its size is
        // also passed as the limit, so it cannot grow and push later bytes away.
        const Bytes rest = archive_.subspan(below(archive_.size()));
        const std::size_t size = std::min(rest.size(), window_size);
        LLVMFuzzerMutate(rest.data(), size, size);
    }

    // The skin target takes this byte modulo its three profiles, so 7 chooses the second.
    void change_device() { archive_.back() = static_cast<std::uint8_t>(random_()); }

    /// False when there is no sound skin to take them from.
    bool change_properties() {
        // Found by its first bytes, so it must lie uncompressed in the archive. It is taken to run
        // to the archive's end, and is empty when they do not occur.
        skin_ = {
            std::search(archive_.begin(), archive_.end(), skin_magic.begin(), skin_magic.end()),
            archive_.end()};
        const SkinData data({skin_.begin(), skin_.end()});
        const auto header = parse_skin_header(data);
        // Soundness comes first because gathering the tables follows the skin's own offsets.
        if (header && is_sound_skin(data, *header)) {
            tables_ = filled_tables(data, *header);
        }
        // Makes 1 to 24 changes, or none without tables, and the caller then falls back on
        // changing bytes.
        for (std::size_t left = 1 + below(most_changes); left > 0 && !tables_.empty(); --left) {
            change_node(any_table(), data);
        }
        return !tables_.empty();
    }

private:
    const NodeTable& any_table() { return tables_[below(tables_.size())]; }
    SkinOffset any_node(const NodeTable& table) { return table.at(below(table.count)); }

    template <class Number>
    Number odd_number() {
        using Limits = std::numeric_limits<Number>;
        // For 32 bits the shift is 0 to 30, so numbers of every magnitude turn up; a shift of 30
        // leaves only 0 to 3.
        const auto any = static_cast<Number>(random_() >> below(Limits::digits));
        // The remainder keeps the sign, so -300 gives -44.
        const auto small = static_cast<Number>(any % 256);
        const Number choices[] = {0, 1, -1, Limits::min(), Limits::max(), any, small};
        return choices[below(std::size(choices))];
    }

    void write(SkinOffset at, auto value) { std::memcpy(&skin_[at], &value, sizeof value); }

    // Only values are overwritten, not links or counts. A text is changed only if the second table
    // drawn also holds texts, so some calls change nothing.
    void change_node(const NodeTable& table, const SkinData& data) {
        const SkinOffset node = any_node(table);
        if (table.type == NodeType::Integer) {
            write(node + node_field::wide_value, odd_number<std::int32_t>());
        } else if (table.type == NodeType::Point || table.type == NodeType::Picture) {
            // Each coordinate takes two bytes, so a picture's eight start 0 to 14 bytes after the
            // value's offset.
            const std::size_t coordinates = table.type == NodeType::Point ? 2 : 8;
            write(node + node_field::value + 2 * below(coordinates), odd_number<std::int16_t>());
        } else if (const NodeTable& other = any_table();
                   table.type == NodeType::String && other.type == NodeType::String) {
            // Copies the offset of a text that is already in the skin, so this one still points at
            // a real text.
            write(node + node_field::value, data.u16(any_node(other) + node_field::value));
        }
    }

    Bytes archive_;
    Bytes skin_;
    std::vector<NodeTable> tables_;
    std::mt19937 random_;
};

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t max_size, unsigned seed) {
    Mutator mutator({data, size}, seed);
    // Empty input has to leave here, since the changes below need at least one byte. One in eight
    // of the others leaves too, and only on this path can the size change.
    if (size == 0 || mutator.below(8) == 0) {
        return LLVMFuzzerMutate(data, size, max_size);
    }
    if (mutator.below(16) == 0) {
        mutator.change_device();
    }
    // Half of the remaining inputs get changed bytes, and so does any whose skin gives no tables.
    if (mutator.below(2) == 0 || !mutator.change_properties()) {
        mutator.change_some_bytes();
    }
    return size;
}
