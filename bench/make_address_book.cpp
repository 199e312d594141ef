// Writes an address book of made-up people, the same on every run. Their names are strung from
// syllables: most are plain Latin, some have accents, an eighth are Cyrillic. A fifth of the people
// have a company.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// Each is a list of syllables between blanks.
struct Language {
    // How many copies of this language's maker go into the list that people are drawn from. The
    // shares add up to 8, so the first language gets three people in eight.
    int share;
    const char* openings;
    const char* middles;
    const char* first_name_endings;
    const char* last_name_endings;
};

constexpr Language languages[] = {
    {3,
     "A Al An Be Bra Ca Cha Co Da De E Fra Ga Ha I Ja Je Jo Ka Ke La Le Ma Mi Ne O Pa Ra Ro Sa "
     "Sha Ste Ta Tra Va Wi Za",
     "b ck d ff l ll m n nd r rl s th v", "a an ey ie in on y", "er ett ins ison ford ton"},
    {1, "A Bä Bru Die E Frie Gü Ha Hei Jo Jü Kla Lu Mü Ro Schö U Wo", "ch d l nt rg rn tz",
     "a e el er ich", "bach berg ler mann ner"},
    {1, "A Be Cé Cla Du É Fra Gé Ja Jo Lé Ma No Re Thé Vi", "b l m nç r ss v", "e el ette ie ine",
     "ard eau ier in ot"},
    {1, "Á A Be Ca Do E Fe Gó Ji Jo Lo Ma Nú Pe Ra Sá", "br c l m ñ rr s", "a el ín io o",
     "ado ales ero ez illa"},
    {1, "A Bo Cze Do Gra Ja Jó Ko Łu Ma No Pa Sta Ś Wo Ża", "b c dz l rz sł w", "a aw ek ia usz",
     "ak czyk iak owski ska"},
    {1, "А Бо Ва Гри Да Е Зи И Ко Ле Ми На О Пе Се Фё Ю", "в д кс л м н р т", "а ей ий ина ья",
     "аков ева енко ин ова"},
};
constexpr const char* companies[] = {"Alder Freight", "Brightwater Labs", "Café Lumière",
                                     "Kite & Co", "Old Town Clinic"};
constexpr unsigned people_per_company_member = 5;

/// Picks with the engine's own numbers, which unlike the distributions' are the same everywhere.
class Dice {
public:
    // Gives 0 to `limit - 1`, so `limit` must not be zero and `one_of` needs a list that is not
    // empty.
    unsigned below(std::size_t limit) { return static_cast<unsigned>(engine_() % limit); }
    const auto& one_of(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    // Keeps its default seed, which is what makes two runs agree.
    std::mt19937 engine_;
};

// Splits at white space. That is why a list broken over two literals needs a blank at the join:
// without it, "Sa" and "Sha" would become one syllable.
std::vector<std::string> words_of(const char* list) {
    std::istringstream stream(list);
    return {std::istream_iterator<std::string>(stream), {}};
}

class NameMaker {
public:
    // The lists are split once here, so that making a name costs only three picks.
    explicit NameMaker(const Language& language)
        : openings_(words_of(language.openings)),
          middles_(words_of(language.middles)),
          first_name_endings_(words_of(language.first_name_endings)),
          last_name_endings_(words_of(language.last_name_endings)) {}

    std::string first_name(Dice& dice) const { return name(dice, first_name_endings_); }
    std::string last_name(Dice& dice) const { return name(dice, last_name_endings_); }

private:
    using Syllables = std::vector<std::string>;

    // Picks opening, middle and ending in separate statements, which fixes the order of the rolls.
    // "E", "ll" and "ison" give "Ellison". One roll more or less would change everyone who comes
    // after.
    std::string name(Dice& dice, const Syllables& endings) const {
        std::string text = dice.one_of(openings_);
        text += dice.one_of(middles_);
        return text += dice.one_of(endings);
    }

    Syllables openings_;
    Syllables middles_;
    Syllables first_name_endings_;
    Syllables last_name_endings_;
};

void write_card(std::ostream& file, const std::string& id, const NameMaker& names, Dice& dice) {
    // Both names are drawn before anything is written, as each appears twice and the N line puts
    // the last name first.
    const std::string first = names.first_name(dice);
    const std::string last = names.last_name(dice);
    // The N value has five parts. The three semicolons at its end leave the additional names,
    // prefix and suffix empty.
    file << "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:made-up-" << id << "\r\n"
         << "N:" << last << ';' << first << ";;;\r\nFN:" << first << ' ' << last << "\r\n";
    if (dice.below(people_per_company_member) == 0) {
        file << "ORG:" << dice.one_of(companies) << "\r\n";
    }
    // The id serves as both UID and telephone number, so no two cards in a book share either.
    file << "TEL;TYPE=CELL:+" << id << "\r\nEND:VCARD\r\n";
}

bool write_book(int count, const std::filesystem::path& folder, bool file_each) {
    // Too large for 32 bits, so `long` must have 64 here. The first person gets +9990000000, the
    // next +9990000001.
    constexpr long first_number = 9'990'000'000;  // No country has the code 999.
    std::vector<NameMaker> makers;
    for (const Language& language : languages) {
        makers.insert(makers.end(), language.share, NameMaker(language));
    }

    // An error is not looked at here, because a folder that cannot be used shows when the file in
    // it fails to open.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    Dice dice;
    std::ofstream file;
    // A stream that has opened nothing yet still tests true, so the first round runs. A failed
    // open or write then ends the loop.
    for (int index = 0; index < count && file; ++index) {
        const std::string id = std::to_string(first_number + index);
        // A single book is opened only for the first person. With a file each, assigning the new
        // stream closes the one before.
        if (file_each || index == 0) {
            file = std::ofstream(folder / ((file_each ? id : "contacts") + ".vcf"));
        }
        write_card(file, id, dice.one_of(makers), dice);
    }
    // Flushing first lets a write error that was still held back in the buffer count in the
    // result.
    return file.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
    const bool file_each = argc == 4 && std::string_view(argv[3]) == "--file-each";
    // Three arguments are accepted only when the last is the flag.
    if (argc != 3 && !file_each) {
        std::cerr << "usage: make_address_book COUNT FOLDER [--file-each]\n";
        return EXIT_FAILURE;
    }
    if (!write_book(std::atoi(argv[1]), argv[2], file_each)) {
        std::cerr << "make_address_book: cannot write to " << argv[2] << '\n';
        return EXIT_FAILURE;
    }
}
