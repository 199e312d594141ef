#include "toolkit/forms/key.h"

#include <utility>

#include "platform/api/input.h"
#include "toolkit/controls/name_table.h"

namespace vestor {
namespace {

// clang-format off
constexpr NameTable<Key, Key::Digit9> key_names{{
    u"None", u"Shift", u"Ctrl", u"Alt", u"Left", u"Right", u"Up", u"Down", u"Esc", u"Enter",
    u"Space", u"Backspace", u"Del", u"Insert", u"Home", u"End", u"PageDown", u"PageUp", u"Tab",
    u"ContextMenu",
    u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M",
    u"N", u"O", u"P", u"Q", u"R", u"S", u"T", u"U", u"V", u"W", u"X", u"Y", u"Z",
    u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"}};
// clang-format on

constexpr std::pair<WPARAM, Key> named_keys[] = {
    {VK_SHIFT, Key::Shift},     {VK_CONTROL, Key::Ctrl},   {VK_MENU, Key::Alt},
    {VK_LEFT, Key::Left},       {VK_RIGHT, Key::Right},    {VK_UP, Key::Up},
    {VK_DOWN, Key::Down},       {VK_ESCAPE, Key::Esc},     {VK_RETURN, Key::Enter},
    {VK_SPACE, Key::Space},     {VK_BACK, Key::Backspace}, {VK_DELETE, Key::Del},
    {VK_INSERT, Key::Insert},   {VK_HOME, Key::Home},      {VK_END, Key::End},
    {VK_NEXT, Key::PageDown},   {VK_PRIOR, Key::PageUp},   {VK_TAB, Key::Tab},
    {VK_APPS, Key::ContextMenu}};

Key key_after(Key first, WPARAM steps) {
    return static_cast<Key>(static_cast<WPARAM>(first) + steps);
}

}  // namespace

Key key_from_virtual_key(WPARAM virtual_key) {
    if (virtual_key >= u'A' && virtual_key <= u'Z') {
        return key_after(Key::A, virtual_key - u'A');
    }
    if (virtual_key >= u'0' && virtual_key <= u'9') {
        return key_after(Key::Digit0, virtual_key - u'0');
    }
    for (const auto& [code, key] : named_keys) {
        if (code == virtual_key) {
            return key;
        }
    }
    return Key::None;
}

bool is_modifier_down(Key key) {
    switch (key) {
    case Key::Shift: return GetKeyState(VK_SHIFT) < 0;
    case Key::Ctrl: return GetKeyState(VK_CONTROL) < 0;
    case Key::Alt: return GetKeyState(VK_MENU) < 0;
    default: return false;
    }
}

std::u16string_view key_name(Key key) { return key_names.name_of(key); }

kerno::TextOStream<char16_t>& operator<<(kerno::TextOStream<char16_t>& stream, Key key) {
    return stream << key_name(key);
}

}  // namespace vestor
