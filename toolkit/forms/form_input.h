#pragma once

#include <optional>

#include "foundation/kerno/point.h"
#include "platform/api/types.h"

namespace vestor {

class Form;

/// Turns a form window's key, text and pointer messages into the form's input operations.
class FormInput {
public:
    /// Ignores every other message.
    void handle(Form& form, UINT message, WPARAM wparam, LPARAM lparam);

private:
    struct Press {
        bool double_click = false;
    };

    void on_pointer_press(Form& form, kerno::Point point, bool double_click);
    void on_pointer_release(Form& form, kerno::Point point);

    /// The window holds the capture while there is one.
    std::optional<Press> press_;
};

}  // namespace vestor
