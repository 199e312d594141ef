#pragma once

#include <memory>
#include <utility>

#include "platform/graphics/graphics.h"

// The handle tables of the running device. Without one, each of these fails quietly.

namespace platform {

template <class Handle, class Object>
Handle add_gdi_object(std::shared_ptr<Object> object) {
    Graphics* graphics = Graphics::current();
    return graphics ? graphics->table(Handle{}).add(std::move(object)) : Handle{};
}

template <class Handle>
auto find_gdi_object(Handle handle) {
    Graphics* graphics = Graphics::current();
    return graphics ? graphics->table(handle).find(handle) : nullptr;
}

template <class Handle>
bool remove_gdi_object(Handle handle) {
    Graphics* graphics = Graphics::current();
    return graphics && graphics->table(handle).remove(handle);
}

}  // namespace platform
