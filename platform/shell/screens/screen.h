#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/bars/button_bar.h"
#include "platform/shell/bars/title_bar.h"
#include "platform/shell/widgets/modal_window.h"

namespace platform {

/// One of the shell's own pages, with a title and two soft keys on every kind of device.
class Screen : public ModalWindow {
public:
    void describe(ShellContents& contents) const final;

    /// The soft key that says `done_caption`, or 0 where the screen offers none.
    WPARAM done_key() const { return soft_keys_.soft_key_saying(done_caption); }

protected:
    /// The caption of the soft key that ends a screen, which Ctrl+Enter presses too.
    static constexpr std::u16string_view done_caption = u"Done";

    Screen(std::u16string title, BarButton left_key, BarButton right_key);

    /// From a soft key or its drop-down.
    virtual void on_command(int command) = 0;
    /// Their areas are within the window.
    virtual std::vector<ShownItem> rows() const = 0;

    /// Presses the soft keys.
    void on_key(WPARAM key) override { soft_keys_.press_soft_key(key); }
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

private:
    TitleBar title_bar_;
    ButtonBar soft_keys_;
};

}  // namespace platform
