#pragma once

#include <cstdint>

namespace kerno {

/// A range of bytes in a block that copies and slices share until one of them writes. Handles of
/// one block may live on different threads.
class SharedBuffer {
public:
    SharedBuffer() : SharedBuffer(0) {}
    /// The bytes are not initialised.
    explicit SharedBuffer(int length);
    SharedBuffer(int length, const void* source);
    /// A slice, which must lie inside `buffer`.
    SharedBuffer(const SharedBuffer& buffer, int offset, int length);
    SharedBuffer(const SharedBuffer& other) : SharedBuffer(other, 0, other.length_) {}
    ~SharedBuffer();

    SharedBuffer& operator=(SharedBuffer other) noexcept;

    const std::uint8_t* data() const;
    int size() const { return length_; }

    /// Leaves a shared block for a copy of this handle's range.
    std::uint8_t* writable_data();

    /// Copies as much of `source` as fits and returns that count, 0 for an offset outside.
    int write_at(int offset, const SharedBuffer& source);

private:
    struct Block;

    Block* block_;  // Owned together with the other handles that it counts.
    int offset_ = 0;
    int length_ = 0;
};

}  // namespace kerno
