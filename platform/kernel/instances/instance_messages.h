#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/types.h"

// What the processes of one home tell each other. The decoders take any bytes at all.

namespace platform {

/// An unowned top-level window, as its process shows it to the others.
struct PublishedWindow {
    /// Tells the processes apart.
    std::uint64_t process = 0;
    /// Means something only in that process.
    HWND window{};
    std::u16string class_name;

    friend bool operator==(const PublishedWindow&, const PublishedWindow&) = default;
};

/// The name of the window's entry in the instance folder.
std::string encode_window(const PublishedWindow& window);
std::optional<PublishedWindow> decode_window(std::string_view entry_name);

/// A `WM_COPYDATA` on its way to a window of the receiving process.
struct CopyData {
    HWND window{};
    std::uintptr_t tag = 0;
    std::string bytes;

    friend bool operator==(const CopyData&, const CopyData&) = default;
};

inline constexpr std::size_t max_packet_size = 65'536;

std::string encode_copy_data(const CopyData& message);
std::optional<CopyData> decode_copy_data(std::string_view packet);

}  // namespace platform
