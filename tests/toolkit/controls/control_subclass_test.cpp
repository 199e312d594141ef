/*
 * Tests how several subclass hooks share one window. The window's own procedure answers with a
 * fixed number, and two hooks attached in turn note the messages they hear and may consume them.
 * The answer to a sent message therefore tells who gave it, while the journal tells who heard it
 * and in what order.
 */
#include <gtest/gtest.h>

#include "platform/api/windows.h"
#include "tests/support/probes.h"
#include "tests/support/test_device.h"
#include "toolkit/controls/control_subclass.h"

namespace vestor {
namespace {

using test::Lines;

constexpr LRESULT own_result = 7;

LRESULT own_procedure(HWND /*window*/, UINT /*message*/, WPARAM /*wparam*/, LPARAM /*lparam*/) {
    return own_result;
}

struct Hook : ControlSubclass {
    Hook(HWND window, const char* hook_name, test::Journal& hook_journal)
        : name(hook_name), journal(hook_journal) {
        attach(window);
    }

    LRESULT on_window_message(UINT message, WPARAM /*wparam*/, LPARAM /*lparam*/,
                              bool& pass_on) override {
        // Other window messages leave no note, so the journal holds just what a test caused.
        if (message == WM_USER || message == WM_DESTROY) {
            journal.note(name);
            pass_on = result == 0;
            // A reaction may detach this hook but must not destroy it, because result is still
            // read afterwards.
            react();
        }
        return result;
    }

    const char* name;
    test::Journal& journal;
    LRESULT result = 0;
    std::function<void()> react = [] {};
};

class Subclass : public testing::Test {
protected:
    static HWND create_window() {
        RegisterClassW({.lpfnWndProc = own_procedure, .lpszClassName = u"Plain"});
        return CreateWindowExW(0, u"Plain", {}, 0, 0, 0, 10, 10, HWND{}, HINSTANCE{});
    }

    LRESULT send() const { return SendMessageW(window, WM_USER, 0, 0); }

    test::TestDevice device;
    test::Journal journal;
    HWND window = create_window();
    // Held by pointer so that a test can destroy it in the middle of a message.
    std::unique_ptr<Hook> older = std::make_unique<Hook>(window, "older", journal);
    Hook newer{window, "newer", journal};
};

TEST_F(Subclass, AllHearAMessageAndTheOldestToConsumeItAnswers) {
    EXPECT_EQ(send(), own_result);
    // With both results at 0 the message went through to the window's procedure, which gave 7. Now
    // newer consumes it, yet older still hears it, and once older has an answer of its own, 2
    // replaces 1.
    newer.result = 1;
    journal.take();
    EXPECT_EQ(send(), 1);
    EXPECT_EQ(journal.take(), (Lines{u"newer", u"older"}));
    older->result = 2;
    EXPECT_EQ(send(), 2);
}

TEST_F(Subclass, HandlersMayLeaveAndTheLastToGoRestoresTheProcedure) {
    newer.react = [this] {
        // The older hook is gone before its turn, so it notes nothing, and the message still
        // reaches the window's procedure.
        newer.detach();
        older.reset();
    };
    EXPECT_EQ(send(), own_result);
    EXPECT_EQ(journal.take(), Lines{u"newer"});
    EXPECT_EQ(GetWindowLongW(window, GWL_WNDPROC), reinterpret_cast<LPARAM>(own_procedure));
}

TEST_F(Subclass, AllHearOfTheWindowsEndAndOutliveIt) {
    DestroyWindow(window);
    EXPECT_EQ(journal.take(), (Lines{u"newer", u"older"}));
}

}  // namespace
}  // namespace vestor
