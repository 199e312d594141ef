/*
 * Cuts and joins ranges in one pass; sorting by start means only the last merged range can overlap
 * the next.
 */
#include "toolkit/controls/grid/match_range.h"

#include <algorithm>

namespace vestor {

std::vector<MatchRange> merge_ranges(std::vector<MatchRange> ranges, int length) {
    std::ranges::sort(ranges, {}, &MatchRange::start);
    std::vector<MatchRange> merged;
    for (const MatchRange& range : ranges) {
        const int start = std::max(range.start, 0);
        const int end = std::min(range.end, length);
        if (start >= end) {
            continue;
        }
        // Up to length 10, {0, 3}, {2, 5} and {5, 6} become {0, 5} and {5, 6}.
        if (!merged.empty() && start < merged.back().end) {
            merged.back().end = std::max(merged.back().end, end);
        } else {
            merged.push_back({start, end});
        }
    }
    return merged;
}

}  // namespace vestor
