/*
 * Passes web addresses on to the desktop when a program asks for the device's browser. Another
 * file name, or an address that is_web_address turns down, gives false before anything is opened.
 */
#include <algorithm>
#include <string>

#include "platform/api/characters.h"
#include "platform/api/shell.h"
#include "platform/kernel/utf.h"
#include "platform/services/desktop_opener.h"

namespace {

bool is_web_address(std::u16string_view address) {
    std::u16string lower_case(address);
    CharLowerBuffW(lower_case);
    return (lower_case.starts_with(u"http://") || lower_case.starts_with(u"https://")) &&
           std::ranges::none_of(address, [](char16_t unit) { return unit < u' '; });
}

}  // namespace

bool ShellExecuteEx(const SHELLEXECUTEINFO& request) {
    const std::u16string address(request.lpParameters);
    if (request.lpFile != u"iexplore.exe" || !is_web_address(address)) {
        return false;
    }
    return platform::open_on_desktop(platform::to_utf8(address),
                                     {.started = u"Opening " + address,
                                      .failed = u"Nothing on this desktop can open " + address});
}
