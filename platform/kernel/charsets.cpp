#include "platform/kernel/charsets.h"

#include "platform/kernel/glib_text.h"

namespace platform {
namespace {

/// Devices that say Shift_JIS write its superset, in which a backslash is no yen sign either.
std::string converter_name(std::string_view charset) {
    const std::string name(charset);
    return g_ascii_strcasecmp(name.c_str(), "Shift_JIS") == 0 ? "CP932" : name;
}

}  // namespace

std::optional<std::string> convert_charset(std::string_view bytes, std::string_view from,
                                           std::string_view to) {
    if (bytes.empty()) {
        return std::string();
    }
    gsize written = 0;
    const GlibText converted(g_convert(bytes.data(), static_cast<gssize>(bytes.size()),
                                       converter_name(to).c_str(), converter_name(from).c_str(),
                                       nullptr, &written, nullptr));
    if (!converted) {
        return std::nullopt;
    }
    return std::string(converted.get(), written);
}

}  // namespace platform
