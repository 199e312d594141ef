#pragma once

#include <optional>

#include "platform/shell/shell_contents.h"
#include "platform/shell/widgets/touch_window.h"
#include "platform/windows/input_grab.h"

namespace platform {

/// A window that lies above the program and has all input from its construction until it closes.
/// Lives on its caller's stack, and needs a shell.
class ModalWindow : public TouchWindow {
public:
    enum class Kind {
        /// Translucent, over the whole screen.
        Overlay,
        /// Opaque, over the work area.
        Page,
    };

    ~ModalWindow() override;

    /// Overwrites those parts of the contents that this window covers.
    virtual void describe(ShellContents& contents) const = 0;

protected:
    explicit ModalWindow(Kind kind);

    /// Returns once the window has closed or the program has to end.
    void run() { grab_->run(); }
    void close();

    /// The desktop's close button. Not closing refuses it.
    virtual void on_close_request() { close(); }

    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    std::optional<InputGrab> grab_;
};

}  // namespace platform
