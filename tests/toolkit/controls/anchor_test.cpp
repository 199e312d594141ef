/*
 * Checks how each anchor mode moves and sizes a control designed for a container of 100 when the
 * container starts at 1000 and is 140 long.
 */
#include <gtest/gtest.h>

#include "toolkit/controls/anchor.h"

namespace vestor {
namespace {

TEST(Anchor, PlacesAControlInAContainerOfAnotherSize) {
    const struct {
        std::u16string_view mode;
        int container_design_size;
        Extent design, placed;
    } cases[] = {
        {u"MIN_SIDE", 100, {10, 50}, {1010, 50}},  {u"both_side", 100, {10, 50}, {1010, 50}},
        {u"BOTH_SIDE", 100, {10, 50}, {1010, 90}}, {u"MAX_SIDE", 100, {10, 50}, {1050, 50}},
        {u"RATIO", 100, {10, 50}, {1014, 70}},     {u"RATIO", 100, {-3, 6}, {996, 8}},
        {u"CENTER", 100, {10, 50}, {1024, 50}},    {u"RATIO", 0, {10, 50}, {1010, 50}},
        {u"CENTER", 0, {10, 50}, {1010, 50}},
    };
    for (const auto& [mode, container_design_size, design, placed] : cases) {
        EXPECT_EQ(
            anchor_position(parse_anchor_mode(mode), design, container_design_size, {1000, 140}),
            placed)
            << testing::PrintToString(std::u16string(mode));
    }
}

}  // namespace
}  // namespace vestor
