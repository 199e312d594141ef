#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/api/internet.h"

namespace platform {

/// The address of `path` on that server, with all that may not stand in one encoded. Nothing if
/// `host` is not just a host.
std::optional<std::string> compose_url(bool secure, std::u16string_view host, INTERNET_PORT port,
                                       std::u16string_view path);

}  // namespace platform
