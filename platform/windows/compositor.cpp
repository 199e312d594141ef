/*
 * Draws the windows' surfaces into one screen surface, and only within a damaged rectangle.
 * `damage` moves areas of visible windows to screen coordinates and widens `damage_` to a single
 * box around them; `present` redraws that box from the bottom up and hands it to the display. All
 * of the screen starts out damaged, so the first `present` draws everything.
 */
#include "platform/windows/compositor.h"

#include <algorithm>
#include <utility>

#include "platform/windows/display.h"

namespace platform {
namespace {

/// What shows where there is no window.
constexpr Pixel backdrop = opaque_pixel(0x10, 0x16, 0x1E);

/// `source` is premultiplied. Works on two channels at a time.
Pixel over(Pixel source, Pixel target) {
    constexpr Pixel even_channels = 0x00FF00FF;
    constexpr Pixel halves = 0x00800080;
    const Pixel transparency = 0xFF - (source >> 24U);
    const auto scaled = [&](Pixel channels) {
        // A channel's product is at most 255 * 255 + 128 = 65153, which fits into 16 bits, so the
        // two channels do not carry into each other.
        const Pixel product = (channels & even_channels) * transparency + halves;
        // Divides by 255 with rounding, without a division. For a channel of 200 and a
        // transparency of 128 the product is 25728; adding its upper byte, 100, gives 25828, whose
        // upper byte is 100 again, and 25600 / 255 is 100.4.
        return (product + (product >> 8U & even_channels)) >> 8U & even_channels;
    };
    // No channel overflows: a premultiplied one is at most alpha, and the scaled one at most 255 -
    // alpha.
    return source + (scaled(target) | scaled(target >> 8U) << 8U);
}

void blend(Surface& target, POINT position, const Surface& source, const RECT& source_area) {
    const int width = width_of(source_area);
    // Nothing is clipped here; `draw` passes an area already cut to the damage.
    for (int y = 0; y < height_of(source_area); ++y) {
        const auto from = source.row(source_area.top + y).subspan(source_area.left, width);
        const auto to = target.row(position.y + y).subspan(position.x, width);
        std::transform(from.begin(), from.end(), to.begin(), to.begin(), over);
    }
}

}  // namespace

Compositor::Compositor(const WindowTree& tree, Display& display, const RECT& screen)
    : tree_(tree), display_(display), screen_(screen.right, screen.bottom), damage_(screen) {}

void Compositor::damage(const Window& window, const RECT& area) {
    if (tree_.is_visible(window.handle)) {
        const RECT place = tree_.screen_area(window);
        const RECT changed = intersection(moved(area, {place.left, place.top}), screen_.bounds());
        damage_ = bounding_box(damage_, changed);
    }
}

void Compositor::damage(const Window& window) {
    damage(window, window.client_area());
    for (const HWND owned : tree_.owned_by(window.handle)) {
        if (const WindowRef popup = tree_.find(owned); popup->traits.layer == window.traits.layer) {
            damage(*popup);
        }
    }
}

void Compositor::present() {
    if (is_empty(damage_)) {
        return;
    }
    const std::vector<HWND>& windows = tree_.top_level();
    // Looks from the topmost window downwards for one that covers the damage by itself, since
    // nothing beneath it can show.
    const auto cover = std::find_if(windows.rbegin(), windows.rend(),
                                    [&](HWND window) { return hides_damage(*tree_.find(window)); });
    auto first = windows.begin();
    if (cover == windows.rend()) {
        screen_.fill(damage_, backdrop);
    } else {
        // `base()` points one past the element that a reverse iterator stands for. With windows A,
        // B, C and B as the cover it points to C, and one step back gives B.
        first = std::prev(cover.base());
    }
    std::for_each(first, windows.end(), [&](HWND window) { draw(*tree_.find(window), damage_); });
    // `screen_` keeps the pixels outside the damage from earlier frames, so only this rectangle is
    // reported as changed.
    display_.show(screen_, std::exchange(damage_, {}));
}

bool Compositor::hides_damage(const Window& window) const {
    return window.is_shown() && window.surface && !window.traits.translucent &&
           intersection(window.area, damage_) == damage_;
}

// Children are drawn after their parent and cut to the part of it that shows. A hidden window
// returns early and so hides its children too.
void Compositor::draw(const Window& window, const RECT& clip) {
    const RECT place = tree_.screen_area(window);
    const RECT shown = intersection(place, clip);
    if (!window.is_shown() || is_empty(shown)) {
        return;
    }
    if (window.surface) {
        const POINT position{shown.left, shown.top};
        const RECT source_area = moved(shown, {-place.left, -place.top});
        if (window.traits.translucent) {
            blend(screen_, position, *window.surface, source_area);
        } else {
            screen_.copy(position, *window.surface, source_area);
        }
    }
    for (const HWND child : window.children) {
        draw(*tree_.find(child), shown);
    }
}

}  // namespace platform
