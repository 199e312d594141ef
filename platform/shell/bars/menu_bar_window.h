#pragma once

#include <memory>
#include <vector>

#include "platform/api/menu_bar.h"
#include "platform/shell/bars/button_bar.h"
#include "platform/shell/bars/resources.h"

namespace platform {

/// The bar of one of the program's windows, which fills it through the toolbar messages.
class MenuBarWindow : public ButtonBar {
public:
    MenuBarWindow(HWND owner, MenuBarResource resource);

    /// An inactive bar has no size, which leaves showing and hiding to the program.
    void set_active(bool active);

    /// Whether the owner has asked for Back as `WM_HOTKEY`.
    bool overrides_back() const { return (back_override_ & SHMBOF_NOTIFY) != 0; }

    /// Cuts `count` images from a strip and returns the first one's index.
    int add_images(const Surface& strip, int count, int width, int height);

private:
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    bool insert_button(std::size_t index, const TBBUTTON& source);
    bool delete_button(std::size_t index);
    bool change_button(int command, const TBBUTTONINFO& change);

    std::vector<std::shared_ptr<const Surface>> images_;
    WORD back_override_ = 0;
};

}  // namespace platform
