/*
 * Checks that HDCSelector accepts having neither context nor bitmap and yields a null HDC, but
 * ends the program when a bitmap cannot be selected.
 */
#include "tests/support/expect_fatal.h"
#include "tests/support/test_device.h"
#include "toolkit/graphics/hdc_selector.h"

namespace test {
namespace {

TEST(HDCSelector, NoBitmapIsHarmlessButOneThatCannotBeSelectedIsFatal) {
    TestDevice device;
    EXPECT_EQ(vestor::HDCSelector({}, {}).get(), HDC{});

    const HBITMAP deleted = CreateCompatibleBitmap({}, 1, 1);
    // The handle is not null but no longer names a bitmap, so selecting it must fail.
    DeleteObject(deleted);
    EXPECT_FATAL(device.run([&] { const vestor::HDCSelector selector({}, deleted); }),
                 "Failed to select bitmap into context");
}

}  // namespace
}  // namespace test
