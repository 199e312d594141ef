#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The names that lead from the device's root to a file. None is empty, "." or "..", or holds a
/// separator or a zero, so the path cannot leave the device.
class DevicePath {
public:
    /// Takes either separator; ".." stops at the root. Nothing if the text holds a zero.
    static std::optional<DevicePath> parse(std::u16string_view text);

    const std::vector<std::u16string>& names() const { return names_; }
    bool is_root() const { return names_.empty(); }

    /// The root is its own parent.
    DevicePath parent() const;

private:
    std::vector<std::u16string> names_;
};

}  // namespace platform
