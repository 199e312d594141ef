#include "platform/graphics/blit.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/rect.h"

namespace platform {
namespace {

/// Maps target coordinates to source coordinates along one axis.
struct Axis {
    std::int64_t target_start;
    std::int64_t target_length;
    std::int64_t source_start;
    std::int64_t source_length;

    /// The source pixel under the middle of the target pixel.
    int source_of(int target) const {
        const std::int64_t twice_offset = 2 * (target - target_start) + 1;
        return saturate(source_start + twice_offset * source_length / (2 * target_length));
    }

    /// Narrows the target range to what comes from 0 up to `source_extent`.
    void trim(int& begin, int& end, int source_extent) const {
        while (begin < end && source_of(begin) < 0) {
            ++begin;
        }
        while (begin < end && source_of(end - 1) >= source_extent) {
            --end;
        }
    }
};

/// Gives a source's rows as they are needed for a range of target columns.
class RowSampler {
public:
    RowSampler(const Surface& source, const Axis& columns, int left, int width)
        : source_(source), first_column_(columns.source_of(left)), width_(width) {
        if (columns.source_length != columns.target_length) {
            stretched_.resize(width);
            columns_.resize(width);
            for (int x = 0; x < width; ++x) {
                columns_[x] = columns.source_of(left + x);
            }
        }
    }

    std::span<const Pixel> row(int y) {
        const std::span<const Pixel> pixels = source_.row(y);
        if (columns_.empty()) {
            return pixels.subspan(first_column_, width_);
        }
        if (stretched_row_ != y) {
            std::ranges::transform(columns_, stretched_.begin(), [&](int x) { return pixels[x]; });
            stretched_row_ = y;
        }
        return stretched_;
    }

private:
    const Surface& source_;
    int first_column_;
    int width_;
    std::vector<int> columns_;
    std::vector<Pixel> stretched_;
    int stretched_row_ = -1;
};

void combine(std::span<const Pixel> source, Pixel* target, RasterOperation operation) {
    switch (operation) {
    case RasterOperation::Copy: std::copy(source.begin(), source.end(), target); break;
    case RasterOperation::Or:
        std::transform(source.begin(), source.end(), target, target,
                       [](Pixel from, Pixel to) { return to | (from & color_bits); });
        break;
    case RasterOperation::And:
        std::transform(source.begin(), source.end(), target, target,
                       [](Pixel from, Pixel to) { return to & (from | alpha_bits); });
        break;
    }
}

}  // namespace

void blit(Surface& target, const RECT& area, const RECT& clip, const Surface& source,
          const RECT& source_area, RasterOperation operation) {
    RECT visible = intersection(intersection(area, clip), target.bounds());
    if (is_empty(visible) || is_empty(source_area)) {
        return;
    }
    const Axis columns{area.left, width_of(area), source_area.left, width_of(source_area)};
    const Axis rows{area.top, height_of(area), source_area.top, height_of(source_area)};
    columns.trim(visible.left, visible.right, source.width());
    rows.trim(visible.top, visible.bottom, source.height());
    if (is_empty(visible)) {
        return;
    }

    const Surface snapshot = &source == &target ? source : Surface{};
    RowSampler sampler(&source == &target ? snapshot : source, columns, visible.left,
                       width_of(visible));
    for (int y = visible.top; y < visible.bottom; ++y) {
        combine(sampler.row(rows.source_of(y)), &target.row(y)[visible.left], operation);
    }
}

}  // namespace platform
