#include "foundation/os/open_url.h"

#include "platform/api/shell.h"
#include "platform/api/windows.h"

namespace os {

void open_url(std::u16string_view url) {
    ShellExecuteEx({.lpVerb = u"open",
                    .lpFile = u"iexplore.exe",
                    .lpParameters = url,
                    .nShow = SW_SHOWNORMAL});
}

}  // namespace os
