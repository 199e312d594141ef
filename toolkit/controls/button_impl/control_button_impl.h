#pragma once

#include <string_view>

#include "foundation/kerno/nocopy.h"
#include "toolkit/controls/listener.h"

namespace vestor {

class ControlButtonBase;

struct ButtonFlags {
    bool draws = false;  ///< The button is painted and can be hit.
    bool focusable = false;
};

inline constexpr ButtonFlags on_form{true, true};
inline constexpr ButtonFlags pointer_only{true, false};
inline constexpr ButtonFlags off_form{false, false};

/// A button's platform part, where it meets the device. This plain one only carries the flags.
class ControlButtonImpl : kerno::Nocopy {
public:
    ControlButtonImpl(ControlButtonBase& owner, ButtonFlags flags) : owner_(owner), flags_(flags) {}
    virtual ~ControlButtonImpl() = default;

    ButtonFlags get_flags() const { return flags_; }

    /// The button tells of its changes, and of a click before it raises it.
    virtual void set_text(std::u16string_view /*text*/) {}
    virtual void set_visible(bool /*visible*/) {}
    virtual void set_enabled(bool /*enabled*/) {}
    virtual void set_checked(bool /*checked*/) {}
    virtual void on_click(const ClickEvent& /*event*/) {}

protected:
    ControlButtonBase& get_owner() const { return owner_; }

private:
    ControlButtonBase& owner_;
    ButtonFlags flags_;
};

}  // namespace vestor
