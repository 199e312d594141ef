#pragma once

#include <string>
#include <vector>

namespace platform {

struct Message {
    std::u16string caption;
    std::u16string text;
    /// One or two, for the left and the right soft key. The last is the harmless one, which Esc
    /// gives.
    std::vector<std::u16string> answers = {u"OK"};
    /// The first answer destroys something. Then the last starts out selected, and otherwise the
    /// first, so that Enter alone never destroys.
    bool destructive = false;
    /// False when the message is itself the reply to the desktop's close button.
    bool yields_to_close_request = true;
};

/// Shows the message on a sheet at the bottom of the screen and takes all input until it is
/// answered. True when the person gave the first answer. Needs a shell.
bool show_message(const Message& message);

}  // namespace platform
