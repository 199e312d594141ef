#pragma once

#include "foundation/kerno/lifetime.h"

namespace vestor {

using kerno::Lifetime;

}  // namespace vestor
