#pragma once

#include <vector>

#include "foundation/kerno/nocopy.h"
#include "platform/api/types.h"

namespace vestor {

class Form;

/// Keeps all other forms disabled for as long as it lives, and then brings the owner to the front.
class ModalDisabler : kerno::Nocopy {
public:
    /// `form` has an owner.
    explicit ModalDisabler(const Form& form);
    ~ModalDisabler();

private:
    const Form& owner_;
    /// Windows and not forms, because a form may go meanwhile and a stale handle is harmless.
    std::vector<HWND> disabled_;
};

}  // namespace vestor
