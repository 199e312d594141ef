/*
 * Owns the window system and publishes it through two globals, by which the device's calls find
 * it. The other methods hand their work to the parts of that system.
 */
#include "platform/windows/window_manager.h"

#include <utility>

#include "platform/kernel/kernel.h"
#include "platform/windows/window_system.h"

namespace platform {
namespace {

WindowManager* current_manager = nullptr;
WindowSystem* current_system = nullptr;

}  // namespace

bool has_windows() { return current_system != nullptr; }

WindowSystem& window_system() { return *current_system; }

WindowRef find_window(HWND window) {
    return has_windows() ? current_system->tree.find(window) : nullptr;
}

WindowManager::WindowManager(const DeviceProfile& profile, Display& display)
    : system_(std::make_unique<WindowSystem>(profile, Kernel::current()->clock(), display)) {
    // Published only once the system is complete; until then `has_windows` is false.
    current_manager = this;
    current_system = system_.get();
}

// The globals are cleared before `system_` is destroyed. Objects that go down with their windows
// then find no window in their destructors, and so do not call `DestroyWindow` on a tree that is
// coming apart.
WindowManager::~WindowManager() {
    current_manager = nullptr;
    current_system = nullptr;
}

WindowManager* WindowManager::current() { return current_manager; }

Display& WindowManager::display() { return system_->display; }

void WindowManager::set_shell(ShellHooks* shell) { system_->shell = shell; }

std::vector<HWND> WindowManager::program_windows() const { return system_->tree.program_windows(); }

std::size_t WindowManager::window_count() const { return system_->tree.all().size(); }

std::optional<pid_t> WindowManager::silent_instance() const {
    return system_->other_instances.silent_process();
}

InputGrab* WindowManager::innermost_grab() const { return system_->grabs.innermost(); }

bool WindowManager::dispatch_until(const std::function<bool()>& done) {
    // Turned round: the pump reports that `WM_QUIT` came, this method that it did not.
    return !system_->pump.dispatch_until(done);
}

bool WindowManager::run_on_ui_thread(std::function<void()> task) {
    return Mailbox::post(std::move(task));
}

}  // namespace platform
