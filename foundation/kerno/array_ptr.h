#pragma once

#include <memory>

namespace kerno {

/// Owns an array on the heap.
template <class T>
using ArrayPtr = std::unique_ptr<T[]>;

}  // namespace kerno
