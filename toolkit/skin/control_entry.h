#pragma once

#include <string>

namespace vestor {

/// One line of a skin form's control list.
struct ControlEntry {
    std::u16string name;
    /// The class to create, such as "Auto.Button".
    std::u16string kind;
};

}  // namespace vestor
