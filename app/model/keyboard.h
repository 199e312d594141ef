#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A range of characters that one keypad key stands for. The fields are named as in the file.
struct KeyMapping {
    /// The key's label.
    std::u16string Text;
    /// In upper case; only their first characters count.
    std::u16string SrcMin;
    std::u16string SrcMax;
    /// The key's digit.
    std::u16string Dst;
};

/// A keyboard layout: which characters each digit stands for, and what is printed on its key.
///
///     <DATA default="Latin" smartphone="Latin">
///       <Filter><Key SrcMin="A" SrcMax="C" Dst="2"/></Filter>
///       <View><Key Dst="2" Text="ABC;2"/></View>
///     </DATA>
class Keyboard {
public:
    /// A file that cannot be read gives a layout that is not valid.
    explicit Keyboard(std::u16string_view path) { load(path); }

    bool is_valid() const { return !default_name.empty() || !smartphone_name.empty(); }
    const std::u16string& name(bool by_default) const {
        return by_default ? default_name : smartphone_name;
    }

    /// Sorted by `SrcMin`.
    const std::vector<KeyMapping>& mappings() const { return mappings_; }

    /// Empty for a key without a mapping.
    std::u16string text_for_dst(std::u16string_view dst) const;

    /// Whether the key of `digit`, '0' to '9', stands for the upper-case character.
    bool stands_for(char16_t digit, char16_t character) const {
        return character < keys_of_.size() && (keys_of_[character] & key_bit(digit)) != 0;
    }

    /// Under these the T keypad and the Smartphone keypad offer the layout; empty where they do
    /// not.
    std::u16string default_name;
    std::u16string smartphone_name;

private:
    static std::uint16_t key_bit(char16_t digit) {
        return static_cast<std::uint16_t>(1U << (digit - u'0'));
    }

    void load(std::u16string_view path);
    void add_to_table(const KeyMapping& mapping);

    std::vector<KeyMapping> mappings_;
    std::vector<std::uint16_t> keys_of_;  // By character, a bit for each key that stands for it.
};
