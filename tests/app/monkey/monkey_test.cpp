// Random use of the whole program on each device, with an empty, a one-card and a full address
// book. After every action the list must be what the typed text finds, at most one of the number
// line and a row may be selected, and no call may be placed that no key or tap asked for. Whenever
// the program has ended, the device must hold no more windows, bitmaps, fonts, menus, handles or
// files than the first time it ended; in a run of 20,000 actions or more, the main form at rest
// must hold no more in the second half than in the first.
//
// Each case takes DEXARO_MONKEY_STEPS actions (300 by default) from the seed DEXARO_MONKEY_SEED (1
// by default) and the case. A long run of one case, for instance:
//
//   DEXARO_MONKEY_STEPS=200000 DEXARO_MONKEY_SEED=7 build/asan/tests/bin/monkey_tests
//       --gtest_filter='*/pocketpc_many'
//
// A failure names the seed, the step and the actions before it; the same variables repeat it.

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/kerno/text.h"
#include "platform/kernel/utf.h"
#include "platform/windows/window_manager.h"
#include "tests/app/monkey/census.h"
#include "tests/app/monkey/listing.h"
#include "tests/app/monkey/monkey.h"
#include "tests/app/support/running_app.h"
#include "tests/support/recording_opener.h"

namespace test {
namespace {

int from_environment(const char* name, int fallback) {
    const char* const value = std::getenv(name);
    return value == nullptr || *value == '\0' ? fallback : std::atoi(value);
}

enum class AddressBook { Empty, OneCard, Full };

struct Case {
    platform::DeviceKind kind;
    AddressBook book;
};

/// Names from a few parts, so that many share their starts.
std::vector<std::string> names_for(AddressBook book, Monkey& monkey) {
    if (book == AddressBook::Empty) {
        return {};
    }
    if (book == AddressBook::OneCard) {
        return {"Ann Clark (Jones)"};
    }
    const char* const firsts[] = {"Ann", "Anna", "Bob", "Bea", "Élise", "Анна", "Jo", "John", "Ö"};
    const char* const lasts[] = {"", "Adams", "Clark", "Øst", "Смит", "Anders", "B"};
    const char* const companies[] = {"", "", "", " (Jones)", " (Acme)", " (Bob's)"};
    std::vector<std::string> names;
    for (int left = 40; left > 0; --left) {
        std::string name = firsts[monkey.below(std::size(firsts))];
        if (const std::string last = lasts[monkey.below(std::size(lasts))]; !last.empty()) {
            name += ' ' + last;
        }
        names.push_back(name + companies[monkey.below(std::size(companies))]);
    }
    return names;
}

/// A screen of the case's kind, chosen by the seed.
platform::DeviceProfile profile_for(platform::DeviceKind kind, unsigned seed) {
    std::vector<platform::DeviceProfile> screens;
    for (const platform::DeviceProfile& profile : platform::device_profiles) {
        if (profile.kind == kind) {
            screens.push_back(profile);
        }
    }
    return screens[seed % screens.size()];
}

unsigned seed_of(const Case& test_case) {
    return static_cast<unsigned>(from_environment("DEXARO_MONKEY_SEED", 1)) * 9 +
           static_cast<unsigned>(test_case.kind) * 3 + static_cast<unsigned>(test_case.book);
}

class RandomUse : public testing::TestWithParam<Case>, public RunningApp {
protected:
    RandomUse()
        : RunningApp(profile_for(GetParam().kind, seed_of(GetParam()))),
          monkey(device, seed_of(GetParam())),
          names(names_for(GetParam().book, monkey)) {
        monkey.change_files = [this] { return change_the_cards(); };
    }

    /// Another program rewrites the cards, with one of them gone or renamed.
    std::string change_the_cards() {
        std::vector<std::string> changed = names;
        if (!changed.empty()) {
            const auto card = changed.begin() + monkey.below(static_cast<int>(changed.size()));
            if (monkey.chance(50)) {
                changed.erase(card);
            } else {
                card->insert(0, "Renamed ");
            }
        }
        std::filesystem::remove_all(device.home() / "contacts");
        write_contacts(changed);
        cards_changed_outside = true;
        return "change the cards outside";
    }

    /// Checks the program after an action; false when it has failed.
    bool check(const std::string& action) {
        if (device.is_running() && is_main_form_first()) {
            const PanelFilter& shown = panel();
            const Listing expected = expected_listing(shown);
            if (const Listing listed = shown_listing(shown); listed != expected) {
                return fail(action, "The list is not what " +
                                        testing::PrintToString(result().get_text()) +
                                        " finds in the " + platform::to_utf8(shown.get_id()) +
                                        ": " + testing::PrintToString(listed) + " in place of " +
                                        testing::PrintToString(expected));
            }
            if (result().tools().is_selected() && result().grid().has_selection()) {
                return fail(action, "Both the number line and a row are selected");
            }
        }
        for (const std::string& call : new_openings()) {
            const bool is_call = call.starts_with("tel:");
            if (is_call && (!monkey.may_have_called() || call.size() == 4)) {
                return fail(action, "This called " + call);
            }
            if (!is_call && !call.starts_with("https://")) {
                return fail(action, "This opened " + call);
            }
        }
        return true;
    }

    /// The contacts' names, sorted. The list follows a change of names but not of numbers.
    static std::vector<std::u16string> cards() {
        std::vector<std::u16string> cards;
        for (const ContactItem& item : document().contacts) {
            cards.push_back(
                kerno::concat(item.first_name, u"|", item.last_name, u"|", item.company));
        }
        std::ranges::sort(cards);
        return cards;
    }

    /// Notes the contacts while the main form is at rest, where no screen holds an edit, unless
    /// another program has changed them since the start.
    void note_the_cards() {
        cards_at_rest =
            is_at_rest() && !cards_changed_outside ? std::optional(cards()) : std::nullopt;
    }

    /// A program that ended at rest finds the same contacts when it starts again.
    bool check_the_cards_kept(const std::optional<std::vector<std::u16string>>& before) {
        if (!before || !is_main_form_first() || cards() == *before) {
            return true;
        }
        return fail("a restart",
                    "The contacts differ from those before it: " + testing::PrintToString(*before) +
                        " and now " + testing::PrintToString(cards()));
    }

    /// What the desktop was asked to open since the last call. In a long run the process ids come
    /// round again, so the order of the openings is not to be trusted.
    std::vector<std::string> new_openings() {
        std::vector<std::string> now = desktop.opened();
        std::ranges::sort(now);
        std::vector<std::string> added;
        std::ranges::set_difference(now, opened, std::back_inserter(added));
        opened = std::move(now);
        return added;
    }

    /// Before a start, and at the end: the program has gone and left nothing behind.
    bool check_what_is_left(const std::string& when) {
        device.wait(notice_time);
        const Census now = take_census();
        if (!first_left) {
            first_left = now;
            return true;
        }
        if (const std::string grown = grown_since(*first_left, now); !grown.empty()) {
            return fail(when, "More is open than when the program first ended: " + grown);
        }
        return true;
    }

    /// In a long run, the main form at rest holds no more in the second half than it did at most
    /// in the first.
    bool check_the_trend(int steps) {
        if (steps < long_run || !is_at_rest()) {
            return true;
        }
        const Census now = take_census();
        if (step < steps / 2) {
            most_at_rest = most_of(most_at_rest, now);
            return true;
        }
        const std::string grown = grown_since(most_at_rest, now);
        return grown.empty() || fail("a rest", "More is open than in the first half: " + grown);
    }

    bool restart() {
        monkey.let_go();
        if (monkey.chance(30)) {
            std::filesystem::remove_all(device.home() / "contacts");
            write_contacts(names);
            cards_at_rest.reset();
        }
        const auto before = std::exchange(cards_at_rest, std::nullopt);
        cards_changed_outside = false;
        start();
        return check_the_cards_kept(before);
    }

    /// The main form is active, with no menu, message or screen of the device's over it.
    bool is_at_rest() const {
        return device.is_running() && is_main_form_first() && vestor::Form::current() == &form() &&
               platform::WindowManager::current()->innermost_grab() == nullptr &&
               device.menu().empty() && !device.message_box();
    }

    static bool is_main_form_first() {
        const auto& forms = vestor::Form::live_forms();
        return !forms.empty() && dynamic_cast<MainForm*>(forms.front()) != nullptr;
    }

    bool fail(const std::string& action, const std::string& what) {
        std::string trail;
        for (const std::string& earlier : history) {
            trail += "\n  " + earlier;
        }
        ADD_FAILURE() << what << "\nafter step " << step << ", " << action << ", with the seed "
                      << seed_of(GetParam()) << ", on a screen titled "
                      << (device.is_running() ? platform::to_utf8(device.title()) : "nothing")
                      << ". The steps before:" << trail;
        return false;
    }

    void note(const std::string& action) {
        history.push_back(action);
        if (history.size() > 40) {
            history.pop_front();
        }
    }

    /// Longer than the device shows a notice, which may outlive the program.
    static constexpr Seconds notice_time{10};
    static constexpr int long_run = 20000;

    RecordingOpener desktop;
    Monkey monkey;
    std::vector<std::string> names;
    /// Sorted.
    std::vector<std::string> opened;
    std::optional<Census> first_left;
    Census most_at_rest;
    std::optional<std::vector<std::u16string>> cards_at_rest;
    bool cards_changed_outside = false;
    std::deque<std::string> history;
    int step = 0;
};

TEST_P(RandomUse, KeepsTheListTheSelectionAndWhatIsOpen) {
    write_contacts(names);
    const int steps = from_environment("DEXARO_MONKEY_STEPS", 300);
    for (step = 0; step < steps; ++step) {
        if (!device.is_running()) {
            if (step > 0 && !check_what_is_left("the program ended")) {
                return;
            }
            if (!restart()) {
                return;
            }
        }
        // Ends at least one run by the middle, to know what an ended program leaves.
        if (step == steps / 2 && !first_left) {
            device.terminate();
            if (!check_what_is_left("a terminate") || !restart()) {
                return;
            }
        }
        const std::string action = monkey.act();
        note(action);
        if (!check(action) || !check_the_trend(steps)) {
            return;
        }
        if (device.is_running()) {
            note_the_cards();
        }
    }
    stop();
    check_what_is_left("the end");
}

std::string name_of(const testing::TestParamInfo<Case>& info) {
    const char* const kinds[] = {"smartphone", "pocketpc", "pocketpc_softkeys"};
    const char* const books[] = {"empty", "one", "many"};
    return std::string(kinds[static_cast<int>(info.param.kind)]) + "_" +
           books[static_cast<int>(info.param.book)];
}

using enum platform::DeviceKind;
using enum AddressBook;
INSTANTIATE_TEST_SUITE_P(Devices, RandomUse,
                         testing::Values(Case{Smartphone, Empty}, Case{Smartphone, OneCard},
                                         Case{Smartphone, Full}, Case{PocketPc, Empty},
                                         Case{PocketPc, OneCard}, Case{PocketPc, Full},
                                         Case{PocketPcSoftKeys, Empty},
                                         Case{PocketPcSoftKeys, OneCard},
                                         Case{PocketPcSoftKeys, Full}),
                         name_of);

}  // namespace
}  // namespace test
