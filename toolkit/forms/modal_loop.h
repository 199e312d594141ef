#pragma once

#include <vector>

#include "foundation/kerno/nocopy.h"
#include "platform/api/types.h"

namespace vestor {

class Form;

/// One run of a form's message loop. While an owned form's loop lives, all other forms are
/// disabled.
class ModalLoop : kerno::Nocopy {
public:
    explicit ModalLoop(Form& form);
    ~ModalLoop();

    /// Returns when the form or a modal owner of it is closed, or at the quit message, which a
    /// `nested` loop leaves for the loop around it.
    void run(bool nested);

private:
    bool is_over() const;

    Form& form_;
    std::vector<HWND> disabled_;
};

}  // namespace vestor
