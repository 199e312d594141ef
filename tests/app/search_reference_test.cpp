// The panels search through an index and by halving. Here each way of matching is also written out
// step by step, and the two must agree on random names, layouts and keys.

#include <random>
#include <set>
#include <utility>

#include "foundation/kerno/characters.h"
#include "tests/app/app_fixture.h"
#include "tests/app/support/step_matching.h"

namespace test {
namespace {

using Name = std::u16string_view;
using Ranges = ContactSource::Ranges;

/// The letter boxes, moving one contact at a time.
class SteppingBoxes {
public:
    // At most five letters, one to a box. While there are any, the name at the current row starts
    // with them; the methods below rely on this and restore it.
    std::u16string letters;
    int current = 0;

    // Takes the first row from the top that starts with the letters and the new one. With no such
    // row, or with all boxes full, nothing changes.
    void type_letter(char16_t letter) {
        for (int row = 0; is_row(row) && count() < box_count; ++row) {
            if (name(row).starts_with(letters + letter)) {
                current = row;
                // The row's next letter is the typed one: with "AB" and a typed C, the row "ABCA"
                // gives "C".
                fill_next_box();
                return;
            }
        }
    }

    // Rows with empty names are passed over, which can only happen while no letter is there. At
    // the end of a name substr gives nothing and the letters stay; a position beyond the end would
    // throw, but the letters are never longer than the name they start.
    void fill_next_box() {
        int row = is_row(current) ? current : 0;
        while (is_row(row) && name(row).empty()) {
            ++row;
        }
        if (is_row(row) && count() < box_count) {
            current = row;
            letters += name(row).substr(letters.size(), 1);
        }
    }

    // Changes the last letter to that of the nearest row with another one, and wraps round at the
    // end. The letters stay as they are during the loop, so it runs to the far end of the group:
    // from "C" in the rows A, AB, B, C, Down finds nothing, goes back through B and AB to A, and
    // the letter becomes A. There must be a letter to change.
    void step_letter(int direction) {
        if (!find_step(direction)) {
            while (find_step(-direction)) {
            }
        }
        letters.back() = name(current)[count() - 1];
    }

    // Goes up to the first row of the wider group. When no letter is left, every name matches and
    // the current row becomes 0.
    void drop_letter() {
        letters.pop_back();
        while (is_row(current - 1) && name(current - 1).starts_with(letters)) {
            --current;
        }
    }

private:
    static constexpr int box_count = 5;

    static bool is_row(int row) { return row >= 0 && row < document().contacts.size(); }
    static Name name(int row) { return document().contacts[row].search_name; }
    int count() const { return static_cast<int>(letters.size()); }

    // Rows that share all the letters are passed over, and a row that differs only in the last one
    // is taken. With "AB", "ABA" is passed and "AC" taken, but "B" ends the search, as the group
    // that starts with A is over.
    bool find_step(int direction) {
        for (int row = current + direction; is_row(row); row += direction) {
            const auto same = std::ranges::mismatch(letters, name(row)).in1 - letters.begin();
            if (std::ssize(name(row)) < count() || same < count() - 1) {
                return false;
            }
            if (same == count() - 1) {
                current = row;
                return true;
            }
        }
        return false;
    }
};

/// The parameter is the seed. The alphabets are small, so that matches and near misses are many.
class RandomSearch : public testing::TestWithParam<int>, public RunningApp {
protected:
    static constexpr int contact_count = 50;
    static constexpr Name name_units = u"aaABBcéя2*  (";

    RandomSearch() : RunningApp(smartphone) {}

    // The remainder of the engine's number is the same with every standard library, which the
    // standard distributions do not promise, so a seed repeats its run.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    // Returns a copy, so a contact picked from the list outlives a change to that list. The
    // choices must not be empty.
    auto one_of(const auto& choices) { return choices[below(std::size(choices))]; }

    /// The names are given to the list itself, because a card's would lose their outer blanks.
    void start_with(const std::string& settings) {
        write_contacts(std::vector<std::string>(contact_count, "Nobody"));
        write_settings(settings);
        start();
        // Loops over a copy, because each rename changes the list.
        for (const ContactItem& item : std::vector(contacts().begin(), contacts().end())) {
            rename(item);
        }
    }

    /// Ranges that overlap, run backwards, or belong to no key.
    void write_layout() {
        constexpr const char* ends[] = {" ", "(", "2", "a", "B", "C", "É", "я"};
        constexpr const char* keys[] = {"0", "2", "2", "3", "3", "9", "23", "*"};
        std::string layout = "<DATA default='Random' smartphone='Random'><Filter>";
        for (int left = 8; left > 0; --left) {
            layout += std::string("<Key SrcMin='") + one_of(ends);
            layout += std::string("' SrcMax='") + one_of(ends);
            layout += std::string("' Dst='") + one_of(keys) + "'/>";
        }
        device.write_file("program/keyboards/Random.xml", layout + "</Filter></DATA>");
    }

    /// Compares rows and ranges for many texts, with a change to the list after every few.
    void expect_the_same_as(auto reference, Name typed_units) {
        // Of the 192 rounds, every twelfth changes the list, which makes 16 changes, four of each
        // kind; the others set a new text.
        constexpr int texts_per_change = 12;
        int narrowed = 0;
        for (int round = 0; round < 16 * texts_per_change && !HasFailure(); ++round) {
            if (round % texts_per_change == 0) {
                // No refilter follows: the program itself must bring the rows up to date, with the
                // last round's text still in place.
                change_the_list(round / texts_per_change);
            } else {
                result().set_text(text_of(typed_units, 6));
                panel().refilter();
            }
            const Listing expected = listing_by(reference);
            EXPECT_EQ(listing(), expected) << testing::PrintToString(result().get_text());
            narrowed += !expected.empty() && std::ssize(expected) < contacts().size() ? 1 : 0;
        }
        // Two empty or two complete lists agree too easily, so more than twelve rounds must have
        // found some contacts but not all.
        EXPECT_GT(narrowed, texts_per_change);
    }

    static ContactList& contacts() { return document().contacts; }

private:
    /// A row's object id and its ranges. Overlapping mappings find a range twice, in any order.
    using Row = std::pair<int, std::set<std::pair<int, int>>>;
    using Listing = std::vector<Row>;

    static Row row_of(const ContactItem& item, const Ranges& ranges) {
        Row row{item.oid, {}};
        for (const auto& range : ranges) {
            row.second.emplace(range.start, range.end);
        }
        return row;
    }

    static Listing listing() {
        Listing rows;
        const ContactSource& source = panel();
        for (int row = 0; row < source.get_row_count(); ++row) {
            Ranges ranges;
            source.get_text(0, row, ranges);
            rows.push_back(row_of(source.get_item(row), ranges));
        }
        return rows;
    }

    // Rows come in the list's order, so the order is compared too. With no text each contact is
    // listed, though without ranges.
    static Listing listing_by(auto reference) {
        Listing rows;
        const Name typed = result().get_text();
        for (const ContactItem& item : contacts()) {
            if (const Ranges ranges = reference(item.search_name, typed);
                typed.empty() || !ranges.empty()) {
                rows.push_back(row_of(item, ranges));
            }
        }
        return rows;
    }

    // The length is anything from 0 to the longest, both included.
    std::u16string text_of(Name units, std::size_t longest) {
        std::u16string text(below(longest + 1), u'\0');
        std::ranges::generate(text, [&] { return one_of(units); });
        return text;
    }

    // The object id stays, so the contact is replaced and not added. Half of the companies are
    // empty, and the others have up to three units.
    void rename(const ContactRecord& contact) {
        contacts().update({contact.oid, text_of(name_units, 6), text_of(name_units, 4),
                           text_of(name_units, below(2) * 3)});
    }

    // Turn 1 removes a contact and turn 3 adds one, so each four turns end with fifty again.
    void change_the_list(int turn) {
        switch (turn % 4) {
        case 0: rename(one_of(contacts())); break;
        case 1: contacts().remove(one_of(contacts()).oid); break;
        case 2: document().settings.toggle_name_order(); break;
        default:
            choose({u"New contact"});
            // The leading letter gives the card a name even when the random part is empty or
            // blank.
            device.type(u"a" + text_of(name_units, 4));
            device.press(VK_TSOFT1);
            EXPECT_EQ(contacts().size(), contact_count);
        }
    }

    std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

// The end is left out: the seeds are 1 to 4, two for each keypad panel below.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomSearch, testing::Range(1, 5));

TEST_P(RandomSearch, PlainTextFindsWhatSearchingEachNameFinds) {
    start_with("panel='None'");
    // Capitals, as typing would leave them, since the text is set without going through the keys.
    expect_the_same_as(match_plain_text, u"AAABBCÉЯ2* (");
}

TEST_P(RandomSearch, AKeypadFindsWhatMatchingKeyByKeyFinds) {
    // The settings name this layout, so its file is there before the program starts.
    write_layout();
    start_with(GetParam() % 2 == 0 ? "panel='T' default_panel_type='Random'"
                                   : "panel='Smartphone' smartphone_panel_type='Random'");
    const Keyboard& keyboard = *document().find_keyboard(u"Random", true);
    expect_the_same_as([&](Name name, Name typed) { return match_keypad(keyboard, name, typed); },
                       u"02223339AAB* ");
}

TEST_P(RandomSearch, TheBoxesLandWhereSteppingThroughTheListLands) {
    using vestor::Key;
    // None stands for typing a letter; a key listed twice comes up twice as often.
    constexpr Key keys[] = {Key::None, Key::None, Key::Right, Key::Right, Key::Up,       Key::Up,
                            Key::Down, Key::Down, Key::Left,  Key::Left,  Key::Backspace};
    start_with("panel='Boxes'");
    SteppingBoxes boxes;
    for (int step = 0; step < 1000; ++step) {
        const Key key = one_of(keys);
        const char16_t letter = one_of(name_units);
        if (key == Key::None) {
            boxes.type_letter(kerno::to_upper(letter));
        } else if (key == Key::Right) {
            if (boxes.letters.empty()) {
                // Up and Down may have scrolled the list while the boxes were empty, so the start
                // is read from the program, before it gets the key itself.
                boxes.current = result().grid().get_scroll_position();
            }
            boxes.fill_next_box();
        } else if (!boxes.letters.empty() && (key == Key::Up || key == Key::Down)) {
            boxes.step_letter(key == Key::Up ? -1 : 1);
        } else if (!boxes.letters.empty()) {
            boxes.drop_letter();
        }

        key == Key::None ? form().on_text({&letter, 1}) : form().on_key_down(key);
        ASSERT_EQ(result().get_text(), boxes.letters) << "step " << step;
        if (!boxes.letters.empty()) {
            // The text alone does not tell which of several rows with the same start is meant;
            // Enter selects it. The selection is then lifted, so that the next key finds the boxes
            // as before.
            form().on_key_down(Key::Enter);
            ASSERT_EQ(result().grid().selected_row(), boxes.current) << "step " << step;
            result().reset_selection();
        }
    }
}

}  // namespace
}  // namespace test
