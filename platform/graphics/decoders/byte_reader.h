#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

#include "platform/api/types.h"

namespace platform {

/// Reads from memory and remembers whether it was ever asked for more than there was.
class ByteReader {
public:
    explicit ByteReader(std::span<const BYTE> bytes) : rest_(bytes) {}

    bool overran() const { return overran_; }

    /// Fewer than `count` at the end.
    std::span<const BYTE> take(std::size_t count) {
        overran_ = overran_ || count > rest_.size();
        const auto taken = rest_.first(std::min(count, rest_.size()));
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    /// Little-endian; missing bytes count as 0.
    template <class Integer>
    Integer read() {
        DWORD value = 0;
        unsigned shift = 0;
        for (const DWORD byte : take(sizeof(Integer))) {
            value |= byte << shift;
            shift += 8;
        }
        return static_cast<Integer>(value);
    }

private:
    std::span<const BYTE> rest_;
    bool overran_ = false;
};

}  // namespace platform
