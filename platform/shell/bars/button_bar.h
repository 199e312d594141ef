#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/shell/shell_contents.h"
#include "platform/shell/widgets/touch_window.h"

namespace platform {

struct BarButton {
    std::u16string caption;
    int command = 0;
    bool enabled = true;
    bool is_separator = false;
    /// Opens in place of the command, unless it is null. Not owned.
    HMENU drop_down{};
    /// Shown on a toolbar only; may be null.
    std::shared_ptr<const Surface> image;
};

enum class BarStyle { SoftKeys, Toolbar };

/// The bar at the bottom of the screen. It sends its owner the commands of its buttons and of their
/// drop-downs. The two soft keys press its first two buttons.
class ButtonBar : public TouchWindow {
public:
    ButtonBar(HWND owner, Layer layer, BarStyle style, std::vector<BarButton> buttons);

    HWND owner() const { return GetParent(handle()); }

    bool has_button_for(WPARAM soft_key) const { return button_for(soft_key).has_value(); }
    /// The soft key whose button says `caption`, or 0.
    WPARAM soft_key_saying(std::u16string_view caption) const;
    /// Does nothing for a key that is not a soft key.
    void press_soft_key(WPARAM key);

    void describe(ShellContents& contents) const;

    static RECT screen_area();

protected:
    std::vector<BarButton>& buttons() { return buttons_; }

private:
    void paint(Painter& painter) override;
    void on_key(WPARAM key) override { press_soft_key(key); }
    Target target_at(POINT point) const override;
    void on_tap(std::size_t target) override;

    Target button_for(WPARAM soft_key) const;
    /// One area for each button.
    std::vector<RECT> layout() const;
    void paint_soft_key(Painter& painter, std::size_t index, const RECT& area) const;
    void paint_tool(Painter& painter, std::size_t index, const RECT& area) const;
    int track_drop_down(const BarButton& button, const RECT& area) const;

    BarStyle style_;
    std::vector<BarButton> buttons_;
};

}  // namespace platform
