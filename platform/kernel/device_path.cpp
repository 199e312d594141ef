/*
 * Splits device text at its separators and settles "." and ".." as each name comes, so the stored
 * names need no later resolving.
 */
#include "platform/kernel/device_path.h"

#include <algorithm>

namespace platform {

std::optional<DevicePath> DevicePath::parse(std::u16string_view text) {
    if (text.find(u'\0') != std::u16string_view::npos) {
        return std::nullopt;
    }
    DevicePath path;
    while (!text.empty()) {
        const std::u16string_view name = text.substr(0, text.find_first_of(u"\\/"));
        // Drops the name with its separator; the last name has none, so the minimum keeps the cut
        // inside the text.
        text.remove_prefix(std::min(name.size() + 1, text.size()));
        if (name == u"..") {
            if (!path.is_root()) {
                path.names_.pop_back();
            }
        } else if (!name.empty() && name != u".") {
            path.names_.emplace_back(name);
        }
    }
    return path;
}

DevicePath DevicePath::parent() const {
    DevicePath result = *this;
    if (!is_root()) {
        result.names_.pop_back();
    }
    return result;
}

}  // namespace platform
