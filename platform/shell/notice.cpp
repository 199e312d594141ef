/*
 * Hands the text to the current shell, which does the showing.
 */
#include "platform/shell/notice.h"

#include "platform/shell/shell.h"

namespace platform {

void show_notice(std::u16string_view text) {
    if (Shell* shell = Shell::current()) {
        shell->show_notice(text);
    }
}

}  // namespace platform
