#pragma once

#include <memory>

namespace platform {

/// The device's own furniture around the program: the bars, the menus and the input panel.
/// Needs the kernel, the graphics and the window manager for as long as it lives.
class Shell {
public:
    Shell();
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace platform
