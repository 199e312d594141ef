#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/api/menus.h"

namespace platform {

struct MenuItem {
    UINT flags = 0;
    UINT command = 0;
    std::u16string caption;
    std::u16string shortcut;
    HMENU submenu{};

    bool is_separator() const { return (flags & MF_SEPARATOR) != 0; }
    bool is_enabled() const { return (flags & MF_GRAYED) == 0; }
    bool is_checked() const { return (flags & MF_CHECKED) != 0; }
    bool has_submenu() const { return (flags & MF_POPUP) != 0; }
};

using Menu = std::vector<MenuItem>;

/// Takes away the ampersand that marks a letter. A doubled one, or one before a blank, is text.
std::u16string without_mnemonic(std::u16string_view caption);

}  // namespace platform
