#include "toolkit/controls/control_subclass.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/api/windows.h"

namespace vestor {
namespace {

struct SubclassedWindow {
    WNDPROC previous = nullptr;
    std::vector<ControlSubclass*> subclasses;  ///< The newest first.
};

/// Holds a window exactly while a subclass is attached to it.
using SubclassMap = std::map<HWND, SubclassedWindow>;

SubclassMap& subclass_map() {
    static SubclassMap map;
    return map;
}

WNDPROC exchange_procedure(HWND window, WNDPROC procedure) {
    const LPARAM previous =
        SetWindowLongW(window, GWL_WNDPROC, reinterpret_cast<LPARAM>(procedure));
    return reinterpret_cast<WNDPROC>(previous);  // NOLINT(performance-no-int-to-ptr)
}

bool is_attached(HWND window, const ControlSubclass* subclass) {
    const auto entry = subclass_map().find(window);
    return entry != subclass_map().end() &&
           std::ranges::count(entry->second.subclasses, subclass) > 0;
}

void detach_all(HWND window) {
    while (subclass_map().contains(window)) {
        subclass_map().at(window).subclasses.front()->detach();
    }
}

LRESULT subclass_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    const auto found = subclass_map().find(window);
    if (found == subclass_map().end()) {
        return 0;
    }
    // A copy, because handlers attach and detach.
    const SubclassedWindow entry = found->second;
    std::optional<LRESULT> consumed;
    for (ControlSubclass* const subclass : entry.subclasses) {
        if (!is_attached(window, subclass)) {
            continue;
        }
        bool pass_on = true;
        const LRESULT result = subclass->on_window_message(message, wparam, lparam, pass_on);
        if (!pass_on) {
            consumed = result;
        }
    }
    if (message == WM_DESTROY) {
        detach_all(window);
    }
    return consumed ? *consumed : CallWindowProcW(entry.previous, window, message, wparam, lparam);
}

}  // namespace

ControlSubclass::~ControlSubclass() { detach(); }

void ControlSubclass::attach(HWND window) {
    attached_to_ = window;
    SubclassedWindow& entry = subclass_map()[window];
    if (entry.subclasses.empty()) {
        entry.previous = exchange_procedure(window, subclass_window_proc);
    }
    entry.subclasses.insert(entry.subclasses.begin(), this);
}

void ControlSubclass::detach() {
    const HWND window = std::exchange(attached_to_, HWND{});
    const auto entry = subclass_map().find(window);
    if (entry == subclass_map().end()) {
        return;
    }
    std::erase(entry->second.subclasses, this);
    if (entry->second.subclasses.empty()) {
        exchange_procedure(window, entry->second.previous);
        subclass_map().erase(entry);
    }
}

}  // namespace vestor
