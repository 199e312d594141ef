/*
 * Converts UTF-8 from the source to UTF-16 with GLib, and keeps the location for later errors.
 */
#include "tools/skin_compiler/skin.h"

#include <memory>

#include <glib.h>

namespace skin_compiler {

Text Text::from_utf8(std::string_view utf8, const Location& where) {
    const std::string terminated(utf8);
    glong length = 0;
    // GLib allocates the result, so g_free has to release it; null means malformed input.
    const std::unique_ptr<gunichar2, decltype(&g_free)> units(
        g_utf8_to_utf16(terminated.c_str(), -1, nullptr, &length, nullptr), g_free);
    if (!units) {
        throw SourceError(where, "the text is not UTF-8");
    }
    return {std::u16string(units.get(), units.get() + length), where};
}

}  // namespace skin_compiler
