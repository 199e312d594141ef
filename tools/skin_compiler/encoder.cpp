/*
 * Turns a `Skin` into the binary form that the toolkit reads. `Encoder` first pools the texts that
 * nodes refer to by 16-bit offsets, then writes the form and kind trees, then the picture names
 * and fonts. `out_` grows only at its end and starts with a blank header, so its size is always
 * the file offset of whatever comes next. The real header is made last, when the offsets of the
 * trees and the list are known.
 */
#include "tools/skin_compiler/encoder.h"

#include <iterator>

#include "tools/skin_compiler/bytes.h"

namespace skin_compiler {
namespace {

constexpr std::size_t name_offset = 8;
constexpr std::size_t text_field_size = 64;
constexpr std::size_t devices_offset = 476;
constexpr std::size_t header_size = 540;
constexpr std::size_t short_offset_reach = 0x10000;

/// Lays the file out as: header, the texts that 16-bit offsets point to, the trees, the name list.
/// A node is written after all that it points to, so nothing has to be patched later.
class Encoder {
public:
    explicit Encoder(const Skin& skin) : skin_(skin) {}

    std::string run() {
        out_.pad_to(header_size);
        // Both pools must be filled before a tree is written: nodes look their texts up with
        // `offsets_.at`, which throws for a text that was not pooled.
        pool_sections(skin_.forms);
        pool_sections(skin_.kinds);
        const std::size_t forms = write_tree(skin_.forms.begin(), skin_.forms.end());
        const std::size_t kinds = write_tree(skin_.kinds.begin(), skin_.kinds.end());
        const std::size_t name_list = write_name_list();
        return header(forms, kinds, name_list) + out_.str().substr(header_size);
    }

private:
    std::string header(std::size_t forms, std::size_t kinds, std::size_t name_list) const {
        Bytes out;
        out.u16(0x0421).u16(0x043A).u16(0x0438).u16(0x043D);
        // The field has room for 31 units and their zero; `pad_to` cuts off whatever goes beyond
        // it.
        out.text(skin_.name).pad_to(name_offset + text_field_size);
        out.u32(forms).u32(kinds);
        out.u32(skin_.pictures.entries().size()).u32(skin_.fonts.size()).u32(name_list);
        // Entries that are not listed stay zero through the padding below. With no screens at all
        // the first is 0 by 0, which the reader takes to mean any screen. There is room for 32, as
        // 92 + 32 * 12 = 476.
        for (const Point& screen : skin_.screens) {
            out.u32(screen.x).u32(screen.y).u32(0);
        }
        return out.pad_to(devices_offset).text(skin_.devices).pad_to(header_size).str();
    }

    void pool(const Text& text) {
        // Equal texts share one copy. A text of 3 units pooled first lies at 540 and takes 8
        // bytes, so the next new one lies at 548.
        if (!offsets_.try_emplace(text.units, out_.size()).second) {
            return;
        }
        // The end of the text is tested, not its start, so the whole text with its zero must lie
        // below 0x10000.
        if (out_.text(text.units).size() > short_offset_reach) {
            throw SourceError(text.where, "this name or string lies past the first 64 KiB");
        }
    }

    void pool_keys(const auto&... tables) {
        const auto pool_table = [this](const auto& table) {
            for (const auto& property : table) {
                pool(property.first);
            }
        };
        (pool_table(tables), ...);
    }

    void pool_section(const Section& section) {
        pool_keys(section.integers, section.points, section.strings, section.pictures,
                  section.colors, section.fonts);
        // String values are pooled along with the keys, since a string node holds both as 16-bit
        // offsets. A section's own name is left to `write_tree`, which stores it with 32 bits.
        for (const auto& [key, value] : section.strings) {
            pool(value);
        }
    }

    void pool_section(const Form& form) {
        // The cast selects the overload for `Section`; without it this would call itself forever.
        pool_section(static_cast<const Section&>(form));
        pool_sections(form.controls);
        for (const auto& [name, kind] : form.control_list) {
            pool(name);
            pool(kind);
        }
    }

    template <typename S>
    void pool_sections(const std::map<Text, S>& sections) {
        for (const auto& [name, section] : sections) {
            pool_section(section);
        }
    }

    /// Writes a balanced tree and gives the offset of its root.
    template <typename Iterator>
    std::size_t write_tree(Iterator begin, Iterator end) {
        if (begin == end) {
            // Offset 0 lies in the header, so it can stand for an absent child.
            return 0;
        }
        // The map's order becomes the tree's order. Of 5 sections the third is the root, with two
        // on each side.
        const Iterator middle = std::next(begin, std::distance(begin, end) / 2);
        // The node's fields gather here while the subtrees, the name and the tables go to `out_`.
        // Only after them is the node's own offset known.
        Bytes node;
        node.u32(write_tree(begin, middle));
        node.u32(write_tree(std::next(middle), end));
        node.u32(out_.size());
        out_.text(middle->first.units);
        write_section(middle->second, node);

        const std::size_t offset = out_.size();
        out_.raw(node.str());
        return offset;
    }

    void write_section(const Section& section, Bytes& node) {
        // The order has to be that of `node_types`, because the reader tells the tables apart by
        // position alone.
        write_table(section.integers, node);
        write_table(section.points, node);
        write_table(section.strings, node);
        write_table(section.pictures, node);
        write_table(section.colors, node);
        write_table(section.fonts, node);
    }

    void write_section(const Form& form, Bytes& node) {
        write_section(static_cast<const Section&>(form), node);
        node.u32(write_tree(form.controls.begin(), form.controls.end()));
        // The control list follows its count inside the node itself, from byte 68 on, and not as a
        // table elsewhere.
        node.u32(form.control_list.size());
        for (const auto& [name, kind] : form.control_list) {
            node.u16(offsets_.at(name.units)).u16(offsets_.at(kind.units));
        }
    }

    template <typename Value>
    void write_table(const std::map<Text, Value>& table, Bytes& node) {
        // A table is given by its begin and its end, which are equal when it is empty.
        node.u32(out_.size());
        for (const auto& [key, value] : table) {
            out_.u16(offsets_.at(key.units));
            write_value(value);
        }
        node.u32(out_.size());
    }

    // The two zero bytes put the value at 4 within the node, after the 2-byte key. A negative
    // number is cut to its low 32 bits, so -1 is written as four bytes of 0xFF.
    void write_value(int value) { out_.u16(0).u32(value); }
    void write_value(std::size_t font_index) { out_.u16(0).u32(font_index); }
    void write_value(Point point) { out_.u16(point.x).u16(point.y); }
    void write_value(const Text& text) { out_.u16(offsets_.at(text.units)); }

    void write_value(Color color) {
        out_.u8(color.red).u8(color.green).u8(color.blue).u8(color.alpha);
    }

    void write_value(const PictureUse& use) {
        for (const Point corner : use.corners) {
            write_value(corner);
        }
        // The index has a single byte, so it can't go beyond 255.
        out_.u8(use.index).u8(use.stretched ? 1 : 0);
    }

    std::size_t write_name_list() {
        const std::size_t offset = out_.size();
        // The order must be the one that picture and font indexes count in, since the list holds
        // no numbers of its own.
        for (const PictureSet::Entry& picture : skin_.pictures.entries()) {
            out_.text(std::u16string(picture.name.begin(), picture.name.end()));
        }
        for (const std::u16string& font : skin_.fonts) {
            out_.text(font);
        }
        return offset;
    }

    const Skin& skin_;
    Bytes out_;
    std::map<std::u16string, std::size_t> offsets_;
};

}  // namespace

std::string encode(const Skin& skin) { return Encoder(skin).run(); }

}  // namespace skin_compiler
