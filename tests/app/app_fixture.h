/*
 * Prepares each test with six contacts on one device profile and leaves the start of the program
 * to the test. Settings go in through `start_with`, which writes them before it calls `start`.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/app/support/running_app.h"
#include "tests/support/recording_opener.h"

namespace test {

/// A small address book on each of the three devices, with a telephone that records.
class AppFixture : public testing::TestWithParam<platform::DeviceProfile>, public RunningApp {
protected:
    AppFixture() : RunningApp(GetParam()) {
        write_contacts({"John Smith", "Ann Clark (Jones)", "Major Tom", "Bob Adams", "Brian Eno",
                        "Élise Øst"});
    }

    void start_with(std::string_view settings) {
        write_settings(settings);
        start();
    }

    void press(std::initializer_list<WPARAM> keys) {
        for (const WPARAM key : keys) {
            device.press(key);
        }
    }

    static std::u16string typed() { return result().get_text(); }

    RecordingOpener desktop;
};

// For `INSTANTIATE_TEST_SUITE_P`: each `TEST_P` of a suite that uses it runs three times, once for
// each profile.
inline const auto three_devices = testing::Values(smartphone, pocket_pc, pocket_pc_soft_keys);

}  // namespace test
