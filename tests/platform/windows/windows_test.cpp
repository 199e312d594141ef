/*
 * Checks how windows cover, paint, activate and destroy one another, by the pixels on the screen
 * as well as by the messages heard. Pixels are read in screen coordinates, while areas of children
 * and invalid rectangles are relative to their window. The fixture's `main` covers {0, 40, 200,
 * 240}, so its own point 10,10 is read at {10, 50}.
 */
#include "tests/platform/windows/probe.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

using Windows = WindowTest;

TEST_F(Windows, InvalidatingPaintsLaterOnceAndOnlyThatArea) {
    const RECT areas[] = {{10, 10, 20, 20}, {20, 20, 30, 30}};
    const int frames = device.display().frame_count();
    main.color = red;
    for (const RECT& area : areas) {
        InvalidateRect(main, &area, false);
    }
    // Invalidating alone must not paint. The paint is heard only after pixels have been read, once
    // for both areas and in a single frame.
    EXPECT_THAT(main.heard(), IsEmpty());

    EXPECT_EQ(device.pixel({10, 50}), red);
    // This is the window's point 29,29, the last one inside the second area. The next, 30,30, must
    // keep the old white, since right and bottom edges are exclusive.
    EXPECT_EQ(device.pixel({29, 69}), red);
    EXPECT_EQ(device.pixel({30, 70}), white);
    EXPECT_THAT(main.heard(), ElementsAre("paint"));
    EXPECT_EQ(device.display().frame_count(), frames + 1);
}

TEST_F(Windows, MovingAlwaysSendsTheSizeAndUncoversWhatLayBeneath) {
    Probe popup(WS_POPUP | WS_VISIBLE, main, {0, 40, 50, 90});
    popup.color = red;
    EXPECT_EQ(device.pixel({10, 50}), red);
    popup.heard();

    // The size stays 50 by 50 and only the place changes, yet WM_SIZE is expected.
    MoveWindow(popup, 100, 100, 50, 50, true);
    EXPECT_THAT(popup.heard(), ElementsAre("size 50,50"));
    EXPECT_EQ(device.pixel({10, 50}), white);
    EXPECT_EQ(device.pixel({149, 149}), red);

    // An extreme position and a negative height must leave nothing of the popup on the screen, so
    // its former place shows `main` again.
    MoveWindow(popup, -2'000'000'000, 0, 2'000'000'000, -5, true);
    EXPECT_EQ(device.pixel({149, 149}), white);
}

TEST_F(Windows, ChildrenAreCutToTheirParentAndPopupsStayAboveTheirOwner) {
    // The child reaches from 190 to 230 but its parent ends at 200, so column 199 is blue and
    // column 200 is not.
    Probe child(WS_CHILD | WS_VISIBLE, main, {190, 0, 230, 40});
    Probe popup(WS_POPUP | WS_VISIBLE, main, {0, 40, 50, 90});
    child.color = blue;
    popup.color = red;
    // Bringing the owner forward must not lift it over its own popup.
    SetForegroundWindow(main);

    EXPECT_EQ(device.pixel({199, 45}), blue);
    EXPECT_NE(device.pixel({200, 45}), blue);
    EXPECT_EQ(device.pixel({10, 50}), red);
}

TEST_F(Windows, TranslucentShellWindowBlendsStaysOnTopAndMayLetThePointerThrough) {
    ShellProbe veil({.area = {0, 40, 100, 140}, .traits = {platform::Layer::Notices, true, false}});
    // The pixel is premultiplied: alpha 128 and blue 128. Over white, 127 of each channel remains,
    // and blue adds its 128 to that, which gives 127, 127, 255.
    veil.pixel = 0x80000080;
    SetForegroundWindow(main);
    EXPECT_EQ(device.pixel({10, 50}), RGB(127, 127, 255));

    device.tap({10, 50});
    EXPECT_THAT(main.heard(), ElementsAre("press 10,10", "release 10,10"));
}

TEST_F(Windows, NewWindowTakesTheKeysAndGivesThemBackToItsOwner) {
    // A second top-level window that could be activated instead. Hiding the popup must go back to
    // its owner, not to this one.
    const Probe other;
    SetForegroundWindow(main);
    main.heard();

    Probe popup(WS_POPUP | WS_VISIBLE, main);
    EXPECT_EQ(GetParent(popup), main);
    device.press(VK_LEFT);
    EXPECT_THAT(popup.heard(), Contains("down 37"));
    EXPECT_THAT(main.heard(), ElementsAre("activate 0", "unfocus"));

    ShowWindow(popup, SW_HIDE);
    EXPECT_THAT(main.heard(), ElementsAre("activate 1", "focus"));
    EXPECT_EQ(GetForegroundWindow(), main);
}

TEST_F(Windows, DestroyingTakesChildrenAndOwnedWindowsEvenFromWithinTheirOwnMessage) {
    Probe child(WS_CHILD | WS_VISIBLE, main);
    Probe popup(WS_POPUP | WS_VISIBLE, main);
    // The focus is on the child, while the foreground window is the top-level one that holds it.
    SetFocus(child);
    EXPECT_EQ(GetForegroundWindow(), main);
    // The key destroys the parent while the child's own procedure is still running, and the
    // child's WM_DESTROY asks for it again. Each window must still hear "destroy" just once.
    child.on[WM_KEYDOWN] = [&] { DestroyWindow(main); };
    child.on[WM_DESTROY] = [&] { DestroyWindow(main); };
    device.press('A');

    EXPECT_THAT(child.heard(), Contains("destroy").Times(1));
    EXPECT_THAT(popup.heard(), Contains("destroy").Times(1));
    EXPECT_EQ(GetFocus(), HWND{});
    EXPECT_EQ(GetForegroundWindow(), HWND{});
}

TEST_F(Windows, ChildThatGoesLeavesTheFocusWithItsParent) {
    const Probe child(WS_CHILD, main);
    SetFocus(child);
    ASSERT_EQ(GetFocus(), child);
    DestroyWindow(child);
    // Were the focus simply dropped, GetFocus would give a null handle here.
    EXPECT_EQ(GetFocus(), main);
}

TEST_F(Windows, EnumerationSeesOnlyTheProgramsTopLevelWindows) {
    const Probe hidden(WS_POPUP);
    const Probe child(WS_CHILD | WS_VISIBLE, main);
    const ShellProbe bar({.parent = main, .traits = {platform::Layer::Bars}});
    std::vector<HWND> seen;
    EnumWindows(
        [](HWND window, LPARAM list) {
            // The list travels through the callback's LPARAM as a pointer, since a lambda that
            // captures cannot serve as a plain function pointer. Returning true continues the
            // enumeration.
            from_lparam<std::vector<HWND>>(list)->push_back(window);
            return true;
        },
        to_lparam(&seen));
    // Being invisible does not keep `hidden` out, but being a child or a window of the shell does.
    // The newer window comes first.
    EXPECT_THAT(seen, ElementsAre(HWND(hidden), HWND(main)));
}

}  // namespace
}  // namespace test
