#include "foundation/kerno/shared_buffer.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <utility>

#include "foundation/kerno/synchronization.h"

namespace kerno {

struct SharedBuffer::Block {
    std::unique_ptr<std::uint8_t[]> bytes;
    LONG users = 1;
};

SharedBuffer::SharedBuffer(int length)
    : block_(new Block{std::make_unique_for_overwrite<std::uint8_t[]>(length)}), length_(length) {}

SharedBuffer::SharedBuffer(int length, const void* source) : SharedBuffer(length) {
    std::copy_n(static_cast<const std::uint8_t*>(source), length, block_->bytes.get());
}

SharedBuffer::SharedBuffer(const SharedBuffer& buffer, int offset, int length)
    : block_(buffer.block_), offset_(buffer.offset_ + offset), length_(length) {
    atomic_increment(&block_->users);
}

SharedBuffer::~SharedBuffer() {
    if (atomic_decrement(&block_->users) == 0) {
        delete block_;
    }
}

SharedBuffer& SharedBuffer::operator=(SharedBuffer other) noexcept {
    std::swap(block_, other.block_);
    offset_ = other.offset_;
    length_ = other.length_;
    return *this;
}

const std::uint8_t* SharedBuffer::data() const { return block_->bytes.get() + offset_; }

std::uint8_t* SharedBuffer::writable_data() {
    if (std::atomic_ref(block_->users).load() != 1) {
        *this = SharedBuffer(length_, data());
    }
    return block_->bytes.get() + offset_;
}

int SharedBuffer::write_at(int offset, const SharedBuffer& source) {
    if (offset < 0 || offset > length_) {
        return 0;
    }
    const int count = std::min(source.size(), length_ - offset);
    std::uint8_t* const target = writable_data() + offset;
    std::memmove(target, source.data(), count);
    return count;
}

}  // namespace kerno
