#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/shell/edit/edit_text.h"
#include "platform/shell/widgets/shell_window.h"

namespace platform {

class TextLayout;

/// The window class "edit". Its caret does not blink, so that an idle device sleeps.
class EditWindow : public ShellWindow {
public:
    static void register_class();

    /// For a window that `CreateWindowExW` makes.
    EditWindow() = default;
    /// A visible child of one of the shell's screens, which gets the keys that this does not use.
    EditWindow(HWND parent, std::u16string_view text);

    const std::u16string& text() const { return text_.text(); }
    bool has_focus() const { return has_focus_; }

private:
    void paint(Painter& painter) override;
    void on_key(WPARAM key) override;
    void on_press(POINT point, bool second_of_double_tap) override;
    void on_drag(POINT point) override;
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;

    /// Both are false for a key that they do not use.
    bool move_caret_by_key(WPARAM key);
    bool run_shortcut(WPARAM key);
    void show_context_menu(POINT point);

    void on_character(char16_t unit);
    /// Leaves out what the input mode does not allow.
    void type(std::u16string_view text);
    /// Erases the selection, or else from the caret to `position`.
    void erase_to(std::size_t position);
    void replace_selection(std::u16string_view text);
    void take_window_text();
    void update_window_text() const;
    void notify_parent() const;

    RECT text_box() const;
    std::size_t position_at(POINT point) const;
    void scroll_to_caret(const TextLayout& layout);

    EditText text_;
    /// How many pixels of the text are hidden at the left.
    int scroll_ = 0;
    /// The first half of a surrogate pair that is being typed, or 0.
    char16_t pending_surrogate_ = 0;
    bool has_focus_ = false;
    bool read_only_ = false;
    bool numbers_only_ = false;
};

}  // namespace platform
