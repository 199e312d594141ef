#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace skin_compiler {

/// Builds a file of little-endian numbers. Each number is cut to the width it is written in.
class Bytes {
public:
    Bytes& u8(std::uint64_t value) { return number(value, 1); }
    Bytes& u16(std::uint64_t value) { return number(value, 2); }
    Bytes& u32(std::uint64_t value) { return number(value, 4); }

    Bytes& raw(std::string_view bytes) {
        bytes_ += bytes;
        return *this;
    }

    /// UTF-16LE, with a terminating zero.
    Bytes& text(std::u16string_view text) {
        for (const char16_t unit : text) {
            u16(unit);
        }
        return u16(0);
    }

    Bytes& pad_to(std::size_t size) {
        bytes_.resize(size);
        return *this;
    }

    std::size_t size() const { return bytes_.size(); }
    const std::string& str() const { return bytes_; }

private:
    Bytes& number(std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i) {
            bytes_ += static_cast<char>(value >> (8 * i));
        }
        return *this;
    }

    std::string bytes_;
};

}  // namespace skin_compiler
