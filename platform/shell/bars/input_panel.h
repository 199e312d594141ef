#pragma once

#include "platform/shell/widgets/shell_window.h"

namespace platform {

/// The place of a Pocket PC's on-screen keyboard. The desktop's keyboard does the typing, and the
/// panel says so.
class InputPanel : public ShellWindow {
public:
    InputPanel();

    static RECT screen_area();

private:
    void paint(Painter& painter) override;
};

}  // namespace platform
