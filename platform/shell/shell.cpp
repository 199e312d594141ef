#include "platform/shell/shell.h"

namespace platform {

struct Shell::Parts {};

Shell::Shell() : parts_(std::make_unique<Parts>()) {}

Shell::~Shell() = default;

}  // namespace platform
