#pragma once

#include <string_view>

namespace test {

/// Skin source: `use bar(1)` makes a vertical scroll bar with ends 10 long, and a yellow track
/// whose borders add up to 8.
constexpr std::string_view scroll_kinds = R"(
    kind End { picture Normal = solid #808080 }
    kind Space { picture Normal = solid #C0C0C0 }
    kind Track { picture Normal = solid #FFFF00 size 10, 10 border 4 }
    template bar(vertical) {
        int Vertical = vertical
        int MinButtonSize = 10
        int MaxButtonSize = 10
        string KindMin = "End"
        string KindMax = "End"
        string KindSpace = "Space"
        string KindTrack = "Track"
    }
)";

}  // namespace test
