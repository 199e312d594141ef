#pragma once

#include <memory>

#include "foundation/kerno/nocopy.h"

namespace kerno {

/// Lets an object find out that a handler it called has destroyed it, as a change of skin does to
/// the button that asked for it.
class Lifetime : Nocopy {
public:
    /// Expires with this object.
    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace kerno
