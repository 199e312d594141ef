/*
 * Sets up the toolkit for each device profile in turn and compares what it says of the platform
 * with that profile, turning origin and size into the edges that a RECT holds.
 */
#include "tests/support/toolkit_fixture.h"
#include "toolkit/forms/platform_facts.h"

namespace vestor {
namespace {

TEST(PlatformFacts, AgreeWithEveryDeviceAndScreen) {
    for (const platform::DeviceProfile& profile : platform::device_profiles) {
        const test::ToolkitFixture fixture(profile);
        EXPECT_EQ(is_smartphone(), profile.is_smartphone());
        EXPECT_EQ(has_soft_keys(), profile.has_soft_keys());
        const auto [origin, size] = get_workarea(true);
        EXPECT_EQ((RECT{origin.x, origin.y, origin.x + size.x, origin.y + size.y}),
                  profile.work_area())
            << profile.width;
    }
}

}  // namespace
}  // namespace vestor
