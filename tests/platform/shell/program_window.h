#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/api/input.h"
#include "platform/graphics/graphics.h"
#include "platform/windows/window_object.h"

namespace test {

/// A window of the program over the work area, which keeps what the shell sends it.
class ProgramWindow : public platform::WindowObject {
public:
    explicit ProgramWindow(std::u16string_view title = u"Main") {
        create({.area = platform::Graphics::instance().profile().work_area()});
        SetWindowTextW(handle(), title);
    }

    /// The parameters of one kind of message since the last call for that kind.
    std::vector<WPARAM> take(UINT message) { return take(message, &MSG::wParam); }
    std::vector<LPARAM> take_lparams(UINT message) { return take(message, &MSG::lParam); }

    std::function<void(const MSG&)> observer = [](const MSG&) {};

private:
    template <class Parameter>
    std::vector<Parameter> take(UINT kind, Parameter MSG::*parameter) {
        std::vector<Parameter> taken;
        for (MSG& message : received_) {
            if (message.message == kind) {
                taken.push_back(std::exchange(message, {}).*parameter);
            }
        }
        return taken;
    }

    LRESULT on_message(UINT message, WPARAM wparam, LPARAM lparam) override {
        const MSG received{handle(), message, wparam, lparam};
        received_.push_back(received);
        observer(received);
        return WindowObject::on_message(message, wparam, lparam);
    }

    void on_paint(platform::Surface& surface, const PAINTSTRUCT& paint) override {
        surface.fill(paint.rcPaint, platform::opaque_pixel(255, 255, 255));
    }

    std::vector<MSG> received_;
};

}  // namespace test
