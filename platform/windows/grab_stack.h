#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/api/types.h"

namespace platform {

class InputGrab;

/// Who has the input: the program at the bottom, and above it the grabs that live.
class GrabStack {
public:
    /// Names the program or one grab, and is never given out twice.
    using Holder = std::uint64_t;

    void push(InputGrab& grab) { grabs_.push_back({&grab, ++last_holder_}); }
    void remove(const InputGrab& grab) {
        std::erase_if(grabs_, [&](const Entry& entry) { return entry.grab == &grab; });
    }

    /// Null when the program has the input.
    InputGrab* innermost() const { return grabs_.empty() ? nullptr : grabs_.back().grab; }
    Holder holder() const { return grabs_.empty() ? program : grabs_.back().holder; }

    /// Whether it has the input or will get it back.
    bool is_alive(Holder holder) const {
        return holder == program ||
               std::ranges::find(grabs_, holder, &Entry::holder) != grabs_.end();
    }

private:
    static constexpr Holder program = 0;

    struct Entry {
        InputGrab* grab;
        Holder holder;
    };

    std::vector<Entry> grabs_;
    Holder last_holder_ = program;
};

}  // namespace platform
