#pragma once

#include <span>
#include <vector>

namespace vestor {

/// Where a grid's columns lie, in pixels from the left of its content.
class ColumnOffsets {
public:
    /// What the widths of 0 or more add up to.
    static int fixed_width(std::span<const int> widths);

    /// Gives each width of 0 or more as it is. The negative ones share the rest of `available` by
    /// their magnitudes, the last of them taking what rounding leaves.
    void distribute(std::span<const int> widths, int available);

    /// -1 before the first `distribute`.
    int count() const { return static_cast<int>(offsets_.size()) - 1; }
    bool has(int column) const { return column >= 0 && column < count(); }
    /// `column` may also be the count, which gives the right edge of the last one.
    int left(int column) const { return offsets_[column]; }
    int width(int column) const { return offsets_[column + 1] - offsets_[column]; }
    /// -1 when no column covers `x`.
    int column_at(int x) const;

private:
    std::vector<int> offsets_;
};

}  // namespace vestor
