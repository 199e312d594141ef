#pragma once

#include "platform/graphics/surface.h"
#include "platform/windows/window_tree.h"

namespace platform {

class Display;

/// Puts the windows' surfaces together into the screen, and shows the part that has changed.
class Compositor {
public:
    Compositor(const WindowTree& tree, Display& display, const RECT& screen);

    /// What shows in this part of the window's client area is out of date.
    void damage(const Window& window, const RECT& area);
    /// The same for all of the window, and the windows that it owns.
    void damage(const Window& window);

    /// Does nothing when nothing is damaged. Call it only when no window waits to be painted.
    void present();

private:
    bool hides_damage(const Window& window) const;
    void draw(const Window& window, const RECT& clip);

    const WindowTree& tree_;
    Display& display_;
    Surface screen_;
    RECT damage_;
};

}  // namespace platform
