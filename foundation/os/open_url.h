#pragma once

#include <string_view>

namespace os {

/// Shows a web page in the browser, without waiting. The device opens nothing but a web page.
void open_url(std::u16string_view url);

}  // namespace os
