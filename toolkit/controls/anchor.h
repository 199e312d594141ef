#pragma once

#include <string_view>

namespace vestor {

/// How a control follows its container on one axis.
enum class AnchorMode {
    MinSide,   ///< Keeps its distance to the left or the top.
    BothSide,  ///< Keeps both distances, and so stretches.
    MaxSide,   ///< Keeps its distance to the right or the bottom.
    Ratio,     ///< Scales with the container.
    Center,    ///< Keeps its size while its centre scales with the container.
};

/// `MinSide` for a text that names no mode.
AnchorMode parse_anchor_mode(std::u16string_view name);

/// A stretch of one axis.
struct Extent {
    int position = 0;
    int size = 0;

    friend bool operator==(const Extent&, const Extent&) = default;
};

/// Where a control designed at `design`, in a container designed `container_design_size` long,
/// lies once that container covers `container`.
Extent anchor_position(AnchorMode mode, Extent design, int container_design_size, Extent container);

}  // namespace vestor
