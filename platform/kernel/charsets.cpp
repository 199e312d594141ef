/*
 * Converts text between charsets with GLib, after swapping certain names on either side for their
 * supersets.
 */
#include "platform/kernel/charsets.h"

#include <utility>

#include "platform/kernel/glib_text.h"

namespace platform {
namespace {

/// Programs that give one of these names write the superset beside it. In Shift_JIS's a backslash
/// is no yen sign either.
constexpr std::pair<const char*, const char*> supersets[] = {
    {"Shift_JIS", "CP932"}, {"Shift-JIS", "CP932"}, {"SJIS", "CP932"},
    {"GB2312", "GBK"},      {"EUC-KR", "CP949"},    {"ks_c_5601-1987", "CP949"}};

// The copy supplies the terminating zero that the comparison needs. Case is ignored: "sjis" gives
// "CP932", while "UTF-8" comes back unchanged.
std::string converter_name(std::string_view charset) {
    std::string name(charset);
    for (const auto& [label, superset] : supersets) {
        if (g_ascii_strcasecmp(name.c_str(), label) == 0) {
            return superset;
        }
    }
    return name;
}

}  // namespace

std::optional<std::string> convert_charset(std::string_view bytes, std::string_view from,
                                           std::string_view to) {
    // Empty input succeeds even if a charset's name is unknown.
    if (bytes.empty()) {
        return std::string();
    }
    gsize written = 0;
    const GlibText converted(g_convert(bytes.data(), static_cast<gssize>(bytes.size()),
                                       converter_name(to).c_str(), converter_name(from).c_str(),
                                       nullptr, &written, nullptr));
    // An unknown charset or bytes that are invalid in `from` end here, without a partial result.
    if (!converted) {
        return std::nullopt;
    }
    // The length is passed on because output such as UTF-16 may contain zero bytes.
    return std::string(converted.get(), written);
}

}  // namespace platform
