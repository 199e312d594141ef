#pragma once

#include <atomic>
#include <filesystem>
#include <memory>

#include <SDL.h>

#include "platform/host/desktop/input_translator.h"
#include "platform/host/desktop/sdl_video.h"
#include "platform/windows/display.h"

namespace platform {

/// The device's screen as a window on the desktop. The window is made for the first frame, so a
/// second instance, which only hands over, shows none.
class SdlDisplay final : public Display {
public:
    /// `icon` is a BMP file, which may be missing. Throws when there is no desktop.
    explicit SdlDisplay(std::filesystem::path icon) : icon_(std::move(icon)) {}

    /// Has the program end without asking. Any thread.
    void terminate();

    void show(const Surface& screen, const RECT& changed) override;
    std::optional<InputEvent> take_input() override;
    void wait(Timeout timeout) override;
    void wake() override;
    std::optional<std::u16string> clipboard_text() override;
    void set_clipboard_text(std::u16string_view text) override;
    void set_cursor(CursorId cursor) override;
    void raise() override;

private:
    struct Release {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
        void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
        void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
        void operator()(char* text) const { SDL_free(text); }
    };
    template <class T>
    using Unique = std::unique_ptr<T, Release>;

    void open_window(const Surface& screen);
    void update(const RECT& area);
    void apply_cursor();
    void handle(const SDL_Event& event);

    SdlVideo video_;
    std::filesystem::path icon_;
    Unique<SDL_Window> window_;
    const Surface* screen_ = nullptr;
    CursorId cursor_id_ = IDC_ARROW;
    Unique<SDL_Cursor> cursor_;
    InputTranslator input_;
    std::atomic<bool> is_woken_ = false;
    std::atomic<bool> is_terminated_ = false;
};

}  // namespace platform
