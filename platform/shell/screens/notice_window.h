#pragma once

#include <string>

#include "platform/shell/shell_contents.h"
#include "platform/shell/widgets/shell_window.h"

namespace platform {

/// A few words in a pill above the soft keys. The window destroys itself after a while.
class NoticeWindow : public ShellWindow {
public:
    explicit NoticeWindow(std::u16string_view text);

    void describe(ShellContents& contents) const { contents.notice = text_; }

private:
    void paint(Painter& painter) override;
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    std::u16string text_;
};

}  // namespace platform
