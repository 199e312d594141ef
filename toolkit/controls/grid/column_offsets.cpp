/*
 * Turns column widths into a rising list of edges, one more than there are columns, from which
 * positions, widths and hits are read.
 */
#include "toolkit/controls/grid/column_offsets.h"

#include <algorithm>
#include <cstdint>

#include "toolkit/controls/geometry.h"

namespace vestor {

int ColumnOffsets::fixed_width(std::span<const int> widths) {
    std::int64_t sum = 0;
    for (const int width : widths) {
        sum += std::max(width, 0);
    }
    return bounded_length(sum);
}

void ColumnOffsets::distribute(std::span<const int> widths, int available) {
    std::int64_t all_shares = 0;
    const int* last_sharing = nullptr;
    for (const int& width : widths) {
        if (width < 0) {
            all_shares += width;
            last_sharing = &width;
        }
    }

    const std::int64_t shared = std::max(available - fixed_width(widths), 0);
    std::int64_t unclaimed = shared;
    offsets_.assign(1, 0);
    for (const int& width : widths) {
        std::int64_t pixels = width;
        if (width < 0) {
            // Both factors of the quotient's sign are negative and cancel. Widths 50, -1 and -2 in
            // 200 pixels share 150 as 50 and 100, giving the edges 0, 50, 100 and 200.
            pixels = &width == last_sharing ? unclaimed : width * shared / all_shares;
            unclaimed -= pixels;
        }
        offsets_.push_back(bounded_length(offsets_.back() + pixels));
    }
}

int ColumnOffsets::column_at(int x) const {
    // The last edge not beyond x starts the column, so a column of width 0 is never hit.
    const int column =
        static_cast<int>(std::ranges::upper_bound(offsets_, x) - offsets_.begin()) - 1;
    return has(column) ? column : -1;
}

}  // namespace vestor
