#pragma once

#include "platform/windows/window.h"

namespace platform {

/// Moves and sizes the window without a message, keeping it within what a message can express.
void set_area(Window& window, const RECT& area);

void send_size(const Window& window);

/// Takes the capture, the focus and the activation from a window that is going out of sight.
void withdraw(const Window& window);

}  // namespace platform
