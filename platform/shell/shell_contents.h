#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/api/types.h"

namespace platform {

/// Something that can be tapped.
struct ShownItem {
    std::u16string text;
    /// On the screen; empty while it is scrolled out of sight.
    RECT area;
    bool selected = false;
};

struct ShownMenuItem : ShownItem {
    /// The `MF_` flags.
    UINT flags = 0;
};

/// What the shell shows, in words: all that a driver needs to find its way without reading pixels.
struct ShellContents {
    std::u16string title;
    std::optional<RECT> done_button;
    /// The soft keys, a toolbar's buttons or a message box's answers.
    std::vector<ShownItem> buttons;
    /// The innermost open menu.
    std::vector<ShownMenuItem> menu;
    /// The contact screen's numbers or fields, each as "Label: text".
    std::vector<ShownItem> rows;
    std::optional<std::u16string> message;
    std::optional<std::u16string> notice;
};

}  // namespace platform
