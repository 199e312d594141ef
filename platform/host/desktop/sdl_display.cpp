/*
 * Shows frames in one SDL window and turns desktop events into input. `show` keeps a pointer to
 * the screen, opens the window on first use and copies the changed part; `handle` later redraws
 * from that pointer, so the surface must stay alive between frames. SDL's events pass through
 * `handle` into `input_`, and `take_input` gives them out one by one. Other threads reach this
 * loop by two atomic flags, which `wake` and `terminate` set.
 */
#include "platform/host/desktop/sdl_display.h"

#include <stdexcept>
#include <utility>

#include "platform/graphics/rect.h"
#include "platform/graphics/surface.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

// SDL takes a negative timeout as a wait without end.
constexpr int no_timeout = -1;

SDL_SystemCursor system_cursor(CursorId cursor) {
    switch (cursor) {
    case IDC_HAND: return SDL_SYSTEM_CURSOR_HAND;
    case IDC_IBEAM: return SDL_SYSTEM_CURSOR_IBEAM;
    case IDC_SIZENESW: return SDL_SYSTEM_CURSOR_SIZENESW;
    case IDC_SIZENS: return SDL_SYSTEM_CURSOR_SIZENS;
    case IDC_SIZENWSE: return SDL_SYSTEM_CURSOR_SIZENWSE;
    case IDC_SIZEWE: return SDL_SYSTEM_CURSOR_SIZEWE;
    case IDC_SIZEALL: return SDL_SYSTEM_CURSOR_SIZEALL;
    case IDC_WAIT: return SDL_SYSTEM_CURSOR_WAIT;
    case IDC_APPSTARTING: return SDL_SYSTEM_CURSOR_WAITARROW;
    case IDC_NO: return SDL_SYSTEM_CURSOR_NO;
    // SDL has no help cursor, so that one falls back to the arrow.
    case IDC_ARROW:
    case IDC_HELP: break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

}  // namespace

void SdlDisplay::terminate() {
    // Set before the wake-up, so that the loop, once awake, finds it.
    is_terminated_ = true;
    wake();
}

void SdlDisplay::show(const Surface& screen, const RECT& changed) {
    screen_ = &screen;
    if (!window_) {
        open_window(screen);
    }
    update(changed);
}

std::optional<InputEvent> SdlDisplay::take_input() {
    // Reading the flag clears it: calls of `terminate` made before this point merge into one close
    // event, which overtakes queued input.
    if (is_terminated_.exchange(false)) {
        return CloseEvent{.forced = true};
    }
    if (std::optional<InputEvent> event = input_.take()) {
        return event;
    }
    // Drains SDL's queue before taking anything, so several inputs may gather in `input_`; the
    // next calls hand those out before asking SDL again.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    return input_.take();
}

void SdlDisplay::wait(Timeout timeout) {
    // A wake that came before the wait ends it here. One that comes during it leaves the flag set,
    // so the next wait also returns at once: an extra round, but no lost wake.
    if (is_woken_.exchange(false)) {
        return;
    }
    SDL_Event event;
    // The event that ends the wait has already left SDL's queue, so it would be lost if not
    // handled here.
    if (SDL_WaitEventTimeout(&event, timeout ? saturate(timeout->count()) : no_timeout) != 0) {
        handle(event);
    }
}

// Until a wait clears the flag, further calls push nothing, so frequent wakes do not flood SDL's
// queue.
void SdlDisplay::wake() {
    // The flag is the message; the event only ends a wait that has begun.
    if (!is_woken_.exchange(true)) {
        SDL_Event event{SDL_USEREVENT};
        SDL_PushEvent(&event);
    }
}

std::optional<std::u16string> SdlDisplay::clipboard_text() {
    const Unique<char> text(SDL_GetClipboardText());
    // SDL reports failure as an empty text, so that and an empty clipboard look the same.
    if (!text || *text == '\0') {
        return std::nullopt;
    }
    return to_utf16(text.get());
}

void SdlDisplay::set_clipboard_text(std::u16string_view text) {
    SDL_SetClipboardText(to_utf8(text).c_str());
}

void SdlDisplay::set_cursor(CursorId cursor) {
    // Without a window the choice is only remembered, and `open_window` applies it.
    if (std::exchange(cursor_id_, cursor) != cursor && window_) {
        apply_cursor();
    }
}

void SdlDisplay::raise() {
    if (window_) {
        SDL_RestoreWindow(window_.get());
        SDL_RaiseWindow(window_.get());
    }
}

void SdlDisplay::open_window(const Surface& screen) {
    // Made hidden, so that icon and cursor are in place before anyone sees it.
    window_.reset(SDL_CreateWindow("Dexaro", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   screen.width(), screen.height(), SDL_WINDOW_HIDDEN));
    if (!window_ || SDL_GetWindowSurface(window_.get()) == nullptr) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    if (const Unique<SDL_Surface> icon{SDL_LoadBMP(icon_.c_str())}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    if (cursor_id_ != IDC_ARROW) {
        apply_cursor();
    }
    SDL_ShowWindow(window_.get());
}

void SdlDisplay::update(const RECT& area) {
    // Fetched anew each time, since resizing the window invalidates the surface.
    SDL_Surface* const target = SDL_GetWindowSurface(window_.get());
    if (target == nullptr) {
        return;
    }
    // A tiling window manager may have made the window smaller than it asked to be.
    const RECT shown = intersection(area, {0, 0, target->w, target->h});
    // In a window 300 wide, a change from 280 to 320 shrinks to 280 to 300, and one from 300 to
    // 320 to nothing.
    if (is_empty(shown)) {
        return;
    }
    const SDL_Rect rectangle{shown.left, shown.top, width_of(shown), height_of(shown)};
    // The address of the first pixel: with a pitch of 1280 and 4 bytes per pixel, left 10 and top
    // 2 give 2 * 1280 + 10 * 4 = 2600.
    auto* const pixels = static_cast<std::byte*>(target->pixels) + shown.top * target->pitch +
                         shown.left * target->format->BytesPerPixel;
    SDL_ConvertPixels(rectangle.w, rectangle.h, SDL_PIXELFORMAT_XRGB8888,
                      &screen_->row(shown.top)[shown.left], screen_->stride(),
                      target->format->format, pixels, target->pitch);
    SDL_UpdateWindowSurfaceRects(window_.get(), &rectangle, 1);
}

void SdlDisplay::apply_cursor() {
    Unique<SDL_Cursor> cursor(SDL_CreateSystemCursor(system_cursor(cursor_id_)));
    SDL_SetCursor(cursor.get());
    // The old cursor is freed only now, after SDL has been given the new one.
    cursor_ = std::move(cursor);
}

void SdlDisplay::handle(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        // Window events need a window, which `show` opens only after setting `screen_`, so the
        // pointer is not null here.
        update(screen_->bounds());
    }
    input_.feed(event);
}

}  // namespace platform
