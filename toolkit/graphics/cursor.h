#pragma once

#include <string_view>

#include "platform/api/types.h"

namespace vestor {

/// The system's cursor of a name such as "HAND", compared exactly; null for any other text.
HCURSOR load_system_cursor(std::u16string_view name);

/// One of the system's cursors, or none.
class Cursor {
public:
    /// An unknown name leaves no cursor and gives false.
    bool parse(std::u16string_view name);

    /// Shows the cursor, or the arrow when there is none.
    void apply() const;

    friend bool operator==(const Cursor&, const Cursor&) = default;

private:
    HCURSOR handle_{};
};

}  // namespace vestor
