/*
 * Runs the program's own entry point on a test device and gives tests access to its controls, rows
 * and selection. Contacts and settings are written as files first, then `start` launches the
 * program. The static accessors find everything through the toolkit's live forms, so they work
 * only while the main form exists. Rows come from the data of the visible panel, not from what is
 * drawn.
 */
#include "tests/app/support/running_app.h"

#include <stdexcept>
#include <utility>

#include "platform/kernel/kernel.h"
#include "tests/support/toolkit_fixture.h"

namespace test {
namespace {

vestor::Control& find(vestor::Container& form, std::initializer_list<std::u16string_view> ids) {
    vestor::Control* control = nullptr;
    for (const std::u16string_view id : ids) {
        control = (control == nullptr ? &form : control->get_container())->find_control(id);
        if (control == nullptr) {
            throw std::invalid_argument("no such control");
        }
    }
    return *control;
}

}  // namespace

RunningApp::RunningApp(const platform::DeviceProfile& profile)
    : device(profile, DEXARO_SHIPPED_DIR) {
    // The toolkit remembers facts about the platform within one process. Without this, a test
    // could work with the screen of the device before it.
    vestor::forget_platform_facts();
}

// The body runs before the member `device` is destroyed, so the program ends while its device
// still exists.
RunningApp::~RunningApp() { stop(); }

void RunningApp::write_contacts(const std::vector<std::string>& names) {
    std::string cards;
    int number = 1555000;
    for (const std::string& name : names) {
        const std::string person = name.substr(0, name.find(" ("));
        const std::string first = person.substr(0, person.find(' '));
        // `min` is for a single name: with `Ann` the start would be 4, past the end, where
        // `substr` throws, while 3 gives an empty last name.
        const std::string last = person.substr(std::min(first.size() + 1, person.size()));
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nN:" + last + ";" + first + ";;;\r\n";
        if (person != name) {
            // For `Ann Lee (Co)`, 12 long with a person of 7, this takes 12 - 7 - 3 = 2 characters
            // from position 9: `Co`, without the parentheses.
            cards +=
                "ORG:" + name.substr(person.size() + 2, name.size() - person.size() - 3) + "\r\n";
        }
        cards += "TEL;TYPE=CELL:+" + std::to_string(number++) + "\r\nEND:VCARD\r\n";
    }
    device.write_file("contacts/all.vcf", cards);
}

void RunningApp::write_settings(std::string_view attributes) {
    device.write_file("program/settings.ini", "<DATA " + std::string(attributes) + "/>");
}

void RunningApp::start() {
    device.run([] { WinMain(platform::program_instance, HINSTANCE{}, u"", 0); });
}

void RunningApp::stop() {
    // Lets a test stop the program itself, although the destructor calls this again.
    if (device.is_running()) {
        device.terminate();
    }
}

void RunningApp::choose(std::initializer_list<std::u16string_view> captions) {
    device.press(VK_TSOFT2);
    device.choose(captions);
}

MainForm& RunningApp::form() { return dynamic_cast<MainForm&>(*vestor::Form::live_forms().at(0)); }

PanelResult& RunningApp::result() { return dynamic_cast<PanelResult&>(find(form(), {u"Result"})); }

PanelFilter& RunningApp::panel() {
    for (const auto* id : {u"FilterNone", u"FilterBoxes", u"FilterSmartphone", u"FilterT"}) {
        if (vestor::Control& filter = find(form(), {id}); filter.is_visible()) {
            return dynamic_cast<PanelFilter&>(filter);
        }
    }
    throw std::logic_error("no panel shows");
}

POINT RunningApp::point_of(std::initializer_list<std::u16string_view> ids, vestor::Form& from) {
    const vestor::Control& control = find(from, ids);
    return on_screen(from, control.get_position() + control.get_size().divide(2));
}

POINT RunningApp::first_row() {
    const vestor::ControlGrid& grid = result().grid();
    return on_screen(form(), grid.get_position() +
                                 kerno::Point{grid.get_size().x, grid.get_row_height(0)}.divide(2));
}

std::vector<std::u16string> RunningApp::rows() {
    std::vector<std::u16string> names;
    const ContactSource& source = panel();
    // Counts the rows of the source, so those that the grid has no room for are listed too.
    for (int row = 0; row < source.get_row_count(); ++row) {
        ContactSource::Ranges ranges;
        std::u16string name = source.get_text(0, row, ranges);
        names.push_back(bracketed(std::move(name), std::move(ranges)));
    }
    return names;
}

std::u16string RunningApp::selection() {
    // The two parts are joined without a space, so both together read `number lineAnna Berg`.
    std::u16string text = result().tools().is_selected() ? u"number line" : u"";
    if (result().grid().has_selection()) {
        text += panel().get_item(result().grid().selected_row()).display_name;
    }
    return text;
}

std::u16string bracketed(std::u16string name, ContactSource::Ranges ranges) {
    ranges = vestor::merge_ranges(std::move(ranges), static_cast<int>(name.size()));
    // Goes from the last range to the first, and sets `]` before `[`, so that no insertion shifts
    // a position still to come: 0-2 and 5-7 in `Anna Berg` give `[An]na [Be]rg`. Merging first
    // keeps overlapping matches from nesting their brackets.
    for (auto range = ranges.rbegin(); range != ranges.rend(); ++range) {
        name.insert(range->end, u"]").insert(range->start, u"[");
    }
    return name;
}

}  // namespace test
