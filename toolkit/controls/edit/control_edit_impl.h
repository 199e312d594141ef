#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "foundation/kerno/point.h"

namespace vestor {

class ControlEdit;

/// The part of an edit that depends on the device. This base does nothing, which leaves the editing
/// and the drawing to the edit itself.
class ControlEditImpl {
public:
    virtual ~ControlEditImpl() = default;

    virtual bool is_owner_drawn() const { return true; }

    virtual void set_input_mode(std::u16string_view /*mode*/) {}
    virtual void set_text(std::u16string_view /*text*/) {}
    virtual void set_selection(std::size_t /*start*/, std::size_t /*end*/) {}
    virtual void set_readonly(bool /*readonly*/) {}
    virtual void set_visible(bool /*visible*/) {}
    virtual void set_rect(kerno::Point /*position*/, kerno::Point /*size*/) {}

    /// True when it took the native keyboard focus.
    virtual bool activate() { return false; }
    virtual void on_focus_gained() {}
    virtual void on_focus_lost() {}
};

/// A native part on a Smartphone, whose text entry only the device's own edit window has.
std::unique_ptr<ControlEditImpl> create_edit_impl(ControlEdit& edit);

}  // namespace vestor
