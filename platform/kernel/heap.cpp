#include "platform/kernel/heap.h"

#include <algorithm>
#include <memory>

#include <malloc.h>
#include <sys/mman.h>

namespace platform {
namespace {

constexpr std::size_t huge_page = 2 << 20;
constexpr std::size_t least_growth = 4 * huge_page;
constexpr std::size_t most_growth = 64 * huge_page;
constexpr int default_mapping_limit = 65536;

}  // namespace

void expect_heap_growth(std::size_t bytes) {
    if (bytes < least_growth) {
        return;
    }
    bytes = std::min(bytes, most_growth);

    // The block must come from the heap itself, not from a mapping, and stay there once freed.
    ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes));
    ::mallopt(M_MMAP_MAX, 0);
    const auto block = std::make_unique_for_overwrite<std::byte[]>(bytes);
    ::mallopt(M_MMAP_MAX, default_mapping_limit);

    if (void* start = block.get(); std::align(huge_page, huge_page, start, bytes) != nullptr) {
        ::madvise(start, bytes - bytes % huge_page, MADV_HUGEPAGE);
    }
}

}  // namespace platform
