#pragma once

#include <cstddef>
#include <string>

namespace test {

/// How many of each kind of thing the device and the process hold open now.
struct Census {
    std::size_t windows = 0;
    std::size_t device_contexts = 0;
    std::size_t bitmaps = 0;
    std::size_t fonts = 0;
    std::size_t brushes = 0;
    std::size_t menus = 0;
    std::size_t kernel_handles = 0;
    std::size_t file_descriptors = 0;

    friend bool operator==(const Census&, const Census&) = default;
};

/// A device must be running.
Census take_census();

/// Each count the larger of the two.
Census most_of(const Census& a, const Census& b);

/// "bitmaps 40 -> 41, ..." for the counts that are larger than in `before`; empty when none is.
std::string grown_since(const Census& before, const Census& now);

}  // namespace test
