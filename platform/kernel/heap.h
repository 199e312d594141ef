#pragma once

#include <cstddef>

namespace platform {

/// A hint that the calling thread is about to allocate and fill about this much: the heap grows by
/// it at once, in huge pages where the system has them, and stays that large. What is never touched
/// costs nothing.
///
/// Taking the pages one by one is a third of the start with 100,000 contacts.
void expect_heap_growth(std::size_t bytes);

}  // namespace platform
