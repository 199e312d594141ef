#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/kernel/utf.h"
#include "platform/shell/shell.h"

namespace test {

/// What the running device's shell shows, for what `TestDevice` has no word of its own.
inline platform::ShellContents shell_contents() { return platform::Shell::current()->contents(); }

std::vector<std::u16string> texts_of(const auto& items) {
    std::vector<std::u16string> texts;
    for (const platform::ShownItem& item : items) {
        texts.push_back(item.text);
    }
    return texts;
}

/// Empty when no item is selected.
std::u16string selected_text(const auto& items) {
    for (const platform::ShownItem& item : items) {
        if (item.selected) {
            return item.text;
        }
    }
    return {};
}

inline POINT center_of(const RECT& area) {
    return {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}

/// Where to tap the item with that text. Fails the test when none is in sight.
POINT center_of(const auto& items, std::u16string_view text) {
    for (const platform::ShownItem& item : items) {
        if (item.text == text && item.area.bottom > item.area.top) {
            return center_of(item.area);
        }
    }
    ADD_FAILURE() << "Nothing on the screen says " << platform::to_utf8(text);
    return {};
}

}  // namespace test
