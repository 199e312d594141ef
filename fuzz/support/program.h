#pragma once

#include "tests/app/support/running_app.h"

namespace fuzz {

/// The whole program, not yet started, with a few contacts and a default skin that loads quickly.
/// The device is kept for as long as the same profile is asked for, and nothing on it can dial.
test::RunningApp& program(const platform::DeviceProfile& profile = test::smartphone);

/// Types, steers and taps on each of the four panels of the running program, and opens its menu.
void use_every_panel(test::RunningApp& app);

}  // namespace fuzz
