#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/types.h"

namespace vestor {

/// Listens to the messages of a native window. Any number may listen to one window: each message
/// is offered to all of them, the newest first, and then to the window's own procedure.
class ControlSubclass : kerno::Nocopy {
public:
    virtual ~ControlSubclass();

    /// Lasts until `detach` or the end of the window.
    void attach(HWND window);
    void detach();

    /// Clearing `pass_on` keeps the message from the window's own procedure and makes the returned
    /// value its result. A handler may detach or destroy any listener, itself included.
    virtual LRESULT on_window_message(UINT message, WPARAM wparam, LPARAM lparam,
                                      bool& pass_on) = 0;

private:
    HWND attached_to_{};
};

}  // namespace vestor
