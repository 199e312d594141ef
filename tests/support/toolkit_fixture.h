#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/os/application.h"
#include "platform/kernel/kernel.h"
#include "tests/support/fixture_skin.h"
#include "tests/support/test_device.h"
#include "toolkit/forms/form.h"

namespace test {

/// A device with an application on it, ready for forms.
class ToolkitFixture {
public:
    explicit ToolkitFixture(const platform::DeviceProfile& profile);
    /// Ends what still runs, then destroys what `make` made, the newest first.
    ~ToolkitFixture();

    /// A second call changes the skin under the open forms.
    void load_skin(std::string_view source) { test::load_skin(device, properties, source); }

    /// Makes a form or a control that lives as long as the fixture.
    template <class T, class... Arguments>
    T& make(Arguments&&... arguments) {
        const auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        objects_.push_back(object);
        return *object;
    }

    /// Makes a control from its section of the container's skin form.
    template <class T>
    T& add(vestor::Container& container, std::u16string_view id) {
        return make<T>(container, id, vestor::CreationMode::FromForm);
    }

    /// Loads the skin and makes its form "Main".
    vestor::Form& open(std::string_view skin, vestor::Listener* listener = nullptr);
    /// Starts the form's modal loop, without which a Pocket PC's key-downs do not arrive.
    void run(vestor::Form& form);

    TestDevice device;
    os::Application application{platform::program_instance, u"Fixture"};
    vestor::Properties properties;

private:
    std::vector<std::shared_ptr<void>> objects_;
};

/// Where a point of the form's client area, or the middle of a control, is on the screen.
POINT on_screen(const vestor::Form& form, kerno::Point point);
POINT center_of(const vestor::Control& control);

template <const platform::DeviceProfile& profile>
class ToolkitTestOn : public testing::Test, public ToolkitFixture {
protected:
    ToolkitTestOn() : ToolkitFixture(profile) {}
};

using SmartphoneTest = ToolkitTestOn<smartphone>;
using PocketPcTest = ToolkitTestOn<pocket_pc>;
using PocketPcSoftKeysTest = ToolkitTestOn<pocket_pc_soft_keys>;

/// For `TEST_P`, with `INSTANTIATE_TEST_SUITE_P(On, Suite, test::all_devices(),
/// test::device_name)`.
class DeviceTest : public testing::TestWithParam<platform::DeviceProfile>, public ToolkitFixture {
protected:
    DeviceTest() : ToolkitFixture(GetParam()) {}
};

inline auto all_devices() { return testing::Values(smartphone, pocket_pc, pocket_pc_soft_keys); }
std::string device_name(const testing::TestParamInfo<platform::DeviceProfile>& info);

}  // namespace test
