/*
 * Writes through `log()` while the switch for the log file is flipped, first in turn and then from
 * a second thread.
 */
#include <thread>

#include <gtest/gtest.h>

#include "foundation/os/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

using namespace std::string_view_literals;
using test::turn_log;

class Logging : public testing::Test {
protected:
    // Runs before `device` is destroyed, so the log is off by the time its file goes.
    ~Logging() override { turn_log(false); }

    test::TestDevice device;
    const char* const file = "program/Dexaro2.txt";
};

TEST_F(Logging, TheFileStartsAnewEachTimeTheRegistryTurnsItOn) {
    log() << "unheard";
    EXPECT_FALSE(exists(device.home() / file));

    turn_log(true);
    log() << u"Ж" << 1 << "\n";
    turn_log(false);
    log() << "unheard";
    // The mark FF FE, then little-endian UTF-16: 0x0416 for the letter, 0x0031 for the digit,
    // 0x000A for the new line.
    EXPECT_EQ(device.read_file(file), "\xFF\xFE\x16\x04\x31\0\n\0"sv);

    turn_log(true);
    EXPECT_EQ(device.read_file(file), "\xFF\xFE");
}

TEST_F(Logging, MayBeSwitchedWhileAnotherThreadWrites) {
    const std::jthread writer([](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            log() << "a"
                  << "b";
        }
    });
    // Round 19 is odd, so the log is off when the file is read below.
    for (int round = 0; round < 20; ++round) {
        turn_log(round % 2 == 0);
    }
    EXPECT_TRUE(device.read_file(file).starts_with("\xFF\xFE"));
}

}  // namespace
}  // namespace os
