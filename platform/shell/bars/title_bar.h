#pragma once

#include <string>

#include "platform/shell/shell_contents.h"
#include "platform/shell/widgets/touch_window.h"

namespace platform {

/// The bar at the top of the screen: a title, and on request the Done button.
class TitleBar : public TouchWindow {
public:
    /// The device's own bar, whose class and window text are "tray".
    TitleBar();
    /// A bar for one of the shell's screens, which covers the device's.
    TitleBar(HWND screen, std::u16string title);

    /// The Done button shows unless `done_target`, which gets its `IDOK`, is null.
    void show(std::u16string title, HWND done_target);
    bool has_done_button() const { return done_target_ != HWND{}; }

    void describe(ShellContents& contents) const;

private:
    void paint(Painter& painter) override;
    /// Only the key that stands for Done is addressed here.
    void on_key(WPARAM /*key*/) override { press_done(); }
    Target target_at(POINT point) const override;
    void on_tap(std::size_t /*target*/) override { press_done(); }

    void press_done() const;
    RECT done_area() const;

    std::u16string title_;
    HWND done_target_{};
};

}  // namespace platform
