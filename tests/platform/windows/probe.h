#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/api/gdi.h"
#include "platform/api/windows.h"
#include "platform/windows/window_object.h"
#include "tests/support/test_device.h"

namespace test {

/// A window's procedure that notes in words what it gets, and paints itself in one colour.
class Probe {
public:
    explicit Probe(DWORD style = WS_VISIBLE, HWND parent = {},
                   const RECT& area = {0, 40, 200, 240});
    Probe(const Probe&) = delete;
    ~Probe();

    operator HWND() const { return window_; }

    /// What it has got since the last call.
    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    COLORREF color = RGB(255, 255, 255);
    /// Called in place of the default procedure.
    std::map<UINT, std::function<void()>> on;

private:
    static LRESULT procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void paint();

    HWND window_;
    std::vector<std::string> heard_;
};

/// A window of the shell's that notes what it gets, and is filled with one premultiplied pixel.
class ShellProbe : public platform::WindowObject {
public:
    explicit ShellProbe(const platform::WindowSpec& spec = {.area = {20, 60, 120, 160},
                                                            .traits = {platform::Layer::Modal}});

    std::vector<std::string> heard() { return std::exchange(heard_, {}); }

    DWORD pixel = 0xFF000000;
    std::map<UINT, std::function<void()>> on;

private:
    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override;
    void on_paint(platform::Surface& surface, const PAINTSTRUCT& paint) override;

    std::vector<std::string> heard_;
};

/// A device with one window of the program, which has settled and heard nothing yet.
class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const platform::DeviceProfile& profile = pocket_pc) : device(profile) {
        device.settle();
        main.heard();
    }

    TestDevice device;
    Probe main;
};

}  // namespace test
