#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_form.h"
#include "tests/support/test_device.h"

namespace test {

/// The whole program, with its shipped files, on a test device.
class RunningApp {
public:
    explicit RunningApp(const platform::DeviceProfile& profile);
    ~RunningApp();

    /// Call before `start`. A name is "First", "First Last" or "First Last (Company)". The
    /// contacts' numbers are +1555000, +1555001 and so on.
    void write_contacts(const std::vector<std::string>& names);
    /// Call before `start`, with attributes such as `panel="T"`.
    void write_settings(std::string_view attributes);

    void start();
    /// Ends the program as SIGTERM does.
    void stop();

    /// Opens the main menu and chooses through these captions.
    void choose(std::initializer_list<std::u16string_view> captions);

    static MainForm& form();
    static PanelResult& result();
    /// The one that shows.
    static PanelFilter& panel();

    /// The middle of a control on the screen, by its ids from a form down.
    static POINT point_of(std::initializer_list<std::u16string_view> ids,
                          vestor::Form& from = form());
    /// A point in the topmost row that shows.
    static POINT first_row();

    /// The listed names, with each match in brackets: "[An]na Berg".
    static std::vector<std::u16string> rows();
    /// "number line", the selected row's name, both, or nothing.
    static std::u16string selection();

    TestDevice device;
};

/// The name with each stretch of `ranges` in brackets, merged as the grid shows them.
std::u16string bracketed(std::u16string name, ContactSource::Ranges ranges);

}  // namespace test
