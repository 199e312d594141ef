#include "platform/services/telephone.h"

#include <string>

#include <glib.h>

#include "platform/api/characters.h"
#include "platform/kernel/percent_encoding.h"
#include "platform/kernel/utf.h"
#include "platform/services/desktop_opener.h"

namespace platform {
namespace {

/// Phones put invisible marks of the writing direction around the numbers that they export.
bool is_blank(char16_t character) {
    return IsCharSpaceW(character) || g_unichar_type(character) == G_UNICODE_FORMAT;
}

}  // namespace

bool place_call(std::u16string_view number) {
    const std::u16string shown(number);
    std::u16string dialled = shown;
    std::erase_if(dialled, is_blank);
    if (dialled.empty()) {
        return false;
    }
    return open_on_desktop(
        "tel:" + percent_encode(to_utf8(dialled), "+"),
        {.started = u"Calling " + shown, .failed = u"Nothing on this desktop can call " + shown});
}

}  // namespace platform
