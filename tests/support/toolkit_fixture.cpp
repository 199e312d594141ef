/*
 * Ties a simulated device to the toolkit's objects: skins load into shared properties, forms are
 * made from them, and teardown undoes this in a fixed order.
 */
#include "tests/support/toolkit_fixture.h"

namespace test {

ToolkitFixture::ToolkitFixture(const platform::DeviceProfile& profile) : device(profile) {
    // Facts kept from an earlier test may belong to another kind of device.
    vestor::forget_platform_facts();
}

ToolkitFixture::~ToolkitFixture() {
    if (device.is_running()) {
        device.terminate();
    }
    // A vector promises no order when it destroys its elements, so they are popped from the back.
    while (!objects_.empty()) {
        objects_.pop_back();
    }
    vestor::forget_platform_facts();
}

vestor::Form& ToolkitFixture::open(std::string_view skin, vestor::Listener* listener) {
    load_skin(skin);
    return make<vestor::Form>(nullptr, properties, u"Main", listener);
}

void ToolkitFixture::run(vestor::Form& form) {
    // The form is held by reference and must outlive its loop, as those from make do.
    device.run([&form] { form.do_modal(); });
}

POINT on_screen(const vestor::Form& form, kerno::Point point) {
    const auto [x, y] = form.get_window_position() + point;
    return {x, y};
}

POINT center_of(const vestor::Control& control) {
    return on_screen(control.get_form(), control.get_position() + control.get_size().divide(2.0));
}

std::string device_name(const testing::TestParamInfo<platform::DeviceProfile>& info) {
    switch (info.param.kind) {
    case platform::DeviceKind::Smartphone: return "Smartphone";
    case platform::DeviceKind::PocketPc: return "PocketPc";
    default: return "PocketPcSoftKeys";
    }
}

}  // namespace test
