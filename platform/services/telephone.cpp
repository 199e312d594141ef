#include "platform/services/telephone.h"

#include <string>

#include "platform/api/characters.h"
#include "platform/kernel/percent_encoding.h"
#include "platform/kernel/utf.h"
#include "platform/services/desktop_opener.h"

namespace platform {

bool place_call(std::u16string_view number) {
    const std::u16string shown(number);
    std::u16string dialled = shown;
    std::erase_if(dialled, IsCharSpaceW);
    if (dialled.empty()) {
        return false;
    }
    return open_on_desktop(
        "tel:" + percent_encode(to_utf8(dialled), "+"),
        {.started = u"Calling " + shown, .failed = u"Nothing on this desktop can call " + shown});
}

}  // namespace platform
