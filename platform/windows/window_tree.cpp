/*
 * Finds windows by handle and keeps their stacking order in lists, bottom first: `top_level_` for
 * top-level windows and `children` for those within a parent. A handle enters a list after it
 * enters `windows_` and leaves it before, so listed handles can be looked up without a null check.
 * `parent` means a container for a child but an owner for a top-level window; `parent_of` admits
 * only the first, while `belongs_to` follows both.
 */
#include "platform/windows/window_tree.h"

#include <algorithm>

namespace platform {

void WindowTree::add(const WindowRef& window) {
    window->handle = windows_.add(window);
    raise(*window);
}

void WindowTree::remove(const Window& window) {
    const WindowRef parent = parent_of(window);
    std::erase(parent ? parent->children : top_level_, window.handle);
    windows_.remove(window.handle);
}

void WindowTree::raise(const Window& window) {
    if (const WindowRef parent = parent_of(window)) {
        std::erase(parent->children, window.handle);
        parent->children.push_back(window.handle);
        return;
    }
    std::erase(top_level_, window.handle);
    // The list stays sorted by layer. Raising A in [A, B, bar], where the bar's layer is higher,
    // first leaves [B, bar] and then gives [B, A, bar].
    const auto higher_layer = std::ranges::find_if(
        top_level_, [&](HWND other) { return find(other)->traits.layer > window.traits.layer; });
    top_level_.insert(higher_layer, window.handle);
    // Taken bottom first, so owned windows keep their order among themselves. Those in another
    // layer stay where they are.
    for (const HWND owned : owned_by(window.handle)) {
        if (const WindowRef popup = find(owned); popup->traits.layer == window.traits.layer) {
            raise(*popup);
        }
    }
}

std::vector<HWND> WindowTree::program_windows() const {
    std::vector<HWND> windows(top_level_.rbegin(), top_level_.rend());
    std::erase_if(windows, [&](HWND window) { return !find(window)->is_program_top_level(); });
    return windows;
}

std::vector<HWND> WindowTree::owned_by(HWND owner) const {
    std::vector<HWND> owned = top_level_;
    std::erase_if(owned, [&](HWND window) { return find(window)->parent != owner; });
    return owned;
}

WindowRef WindowTree::root_of(HWND window) const {
    WindowRef root = find(window);
    while (root && root->is_child()) {
        root = find(root->parent);
    }
    return root;
}

bool WindowTree::belongs_to(HWND window, HWND ancestor) const {
    for (WindowRef link = find(window); link; link = find(link->parent)) {
        if (link->handle == ancestor) {
            return true;
        }
    }
    return false;
}

bool WindowTree::is_visible(HWND window) const {
    return holds_up_to_root(window, [](const Window& link) { return link.is_shown(); });
}

bool WindowTree::is_enabled(HWND window) const {
    return holds_up_to_root(window, [](const Window& link) { return link.enabled; });
}

RECT WindowTree::screen_area(const Window& window) const {
    RECT area = window.area;
    for (WindowRef parent = parent_of(window); parent; parent = parent_of(*parent)) {
        // Each parent's corner is added: a child at (5, 10) in a child at (20, 30) of a window at
        // (100, 100) lies at (125, 140).
        area = moved(area, {parent->area.left, parent->area.top});
    }
    return area;
}

WindowRef WindowTree::parent_of(const Window& window) const {
    return window.is_child() ? find(window.parent) : nullptr;
}

bool WindowTree::holds_up_to_root(HWND window, bool (*test)(const Window&)) const {
    const WindowRef link = find(window);
    // Stops at the top-level window without asking its owner. A stale handle anywhere on the way
    // gives false.
    return link && test(*link) && (!link->is_child() || holds_up_to_root(link->parent, test));
}

HWND WindowTree::window_among(const std::vector<HWND>& siblings, POINT point) const {
    // Searched from the back, so the topmost hit wins. Children are tried only inside a window
    // that was hit, so a part of a child that sticks out of its parent is not found there.
    // Disabled windows are hit too.
    const auto hit = std::find_if(siblings.rbegin(), siblings.rend(), [&](HWND sibling) {
        const WindowRef window = find(sibling);
        return window->is_shown() && window->traits.takes_pointer &&
               contains(screen_area(*window), point);
    });
    if (hit == siblings.rend()) {
        return {};
    }
    const HWND child = window_among(find(*hit)->children, point);
    return child != HWND{} ? child : *hit;
}

}  // namespace platform
