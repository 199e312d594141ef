#pragma once

#include <vector>

namespace vestor {

/// A stretch of a text, in UTF-16 code units and with `end` excluded.
struct MatchRange {
    int start = 0;
    int end = 0;

    friend bool operator==(const MatchRange&, const MatchRange&) = default;
};

/// The ranges in order, cut to a text of `length` code units, without the empty ones, and with
/// those that share a character joined. Ranges that merely touch stay apart.
std::vector<MatchRange> merge_ranges(std::vector<MatchRange> ranges, int length);

}  // namespace vestor
