/*
 * Checks edits of single vCard fields by comparing the whole card before and after, byte for byte.
 * Most cases run through a table: a card is built around some lines, one field is edited, and
 * everything else must stay as it was. The tables are grouped by vCard version, because the
 * versions differ in how they escape, encode and fold text. The last test reads edited cards back
 * to show that typed text cannot turn into structure.
 */
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/kernel/utf.h"
#include "platform/services/vcard/cards.h"
#include "platform/services/vcard/editor.h"

namespace platform::vcard {
namespace {

using testing::ElementsAre;

// One edit: setting field to text in a card with the lines before must give the same card with the
// lines after.
struct Case {
    std::string_view before;
    Field field;
    std::string_view text;
    std::string_view after;
};

std::string card(std::string_view version, std::string_view lines) {
    // Surrounds the lines with things an edit must not tidy up: a lower-case begin, a folded
    // value, an empty line, a byte that is not UTF-8, mixed line ends and no line break after END.
    return "begin:vcard\nVERSION:" + std::string(version) + "\nPHOTO:QU\n JD\n\nX-A:\xFF\r\n" +
           std::string(lines) + "END:VCARD";
}

void expect_edits(std::string_view version, std::initializer_list<Case> cases) {
    for (const auto& [before, field, text, after] : cases) {
        const std::string edited = edit_card(card(version, before), field, text);
        EXPECT_EQ(edited, card(version, after));
        // The result must still split into exactly one card that spans the whole text.
        EXPECT_THAT(split_cards(edited).cards, ElementsAre(edited)) << edited;
    }
}

TEST(VcardEditor, ANameChangesItsComponentAndTheFormattedName) {
    // FN is rebuilt as prefix, first, middle and last name, and suffix, so the first case gives
    // Dr. Anna M,é Ek;lund with its escapes. Without an N line, the old FN serves as the first
    // name. Text that equals the present value once trimmed, like " Anna " against the folded An
    // na, changes nothing, not even an FN that disagrees.
    expect_edits(
        "3.0",
        {
            {"n;X=1:Berg;Anna;M\\,e\u0301;Dr.;\r\nFN:x\n", Field::LastName, "Ek;lund",
             "n;X=1:Ek\\;lund;Anna;M\\,e\u0301;Dr.;\r\nFN:Dr. Anna M\\,é Ek\\;lund\n"},
            {"N:Berg\\\n", Field::FirstName, "Al", "N:Berg\\\\;Al\nFN:Al Berg\\\\\n"},
            {"N;X=\"a:B\n", Field::FirstName, "\":", "N;X=\"a\":B;\":\nFN:\": B\n"},
            {"FN:Anna\n", Field::LastName, "Berg", "FN:Anna Berg\nN:Berg;Anna;;;\n"},
            {"N:;A;M\nFN:A M\nORG:Acme\n", Field::FirstName, "", "N:;;M\nFN:Acme\nORG:Acme\n"},
            {"N:;An\n na\nFN:x\n", Field::FirstName, " Anna ", "N:;An\n na\nFN:x\n"},
            {"FN:x\r\n\r\t\tN:B;A\n", Field::FirstName, "C", "FN:C B\r\nN:B;C\n"},
            {"N:Berg;Anna;Maria,Lisa;;ing. jr,M.Sc.\n", Field::FirstName, "Ann",
             "N:Berg;Ann;Maria,Lisa;;ing. jr,M.Sc.\nFN:Ann Maria Lisa Berg ing. jr M.Sc.\n"},
        });
}

TEST(VcardEditor, TheCompanyKeepsItsDepartmentsAndIsNeverTakenForAName) {
    // An emptied ORG line goes unless it holds departments or another ORG follows, whose C would
    // then become the company. An FN equal to ORG reads as a company, so it follows the change; Jo
    // gets an N line to remain a person when the company has the same name.
    expect_edits("3.0",
                 {
                     {"N:B\nFN:x\nORG:A;Sales\n", Field::Company, "", "N:B\nFN:x\nORG:;Sales\n"},
                     {"N:B\nORG:A\n", Field::Company, "", "N:B\n"},
                     {"N:B\nORG:A\nORG:C\n", Field::Company, "", "N:B\nORG:\nORG:C\n"},
                     {"FN:A\nORG:A\n", Field::Company, "B", "FN:B\nORG:B\n"},
                     {"FN:Jo\n", Field::Company, "Jo", "FN:Jo\nORG:Jo\nN:;Jo;;;\n"},
                 });
}

TEST(VcardEditor, ANumberChangesOnlyTheFirstLineOfItsKind) {
    // A work fax is not a work number, so the first case skips to the second line and leaves the
    // third alone. Removing a number takes its folded continuation along, and in a uri the
    // extension survives.
    expect_edits("4.0",
                 {
                     {"TEL;TYPE=work,fax:1\na.TEL;TYPE=work:2\nTEL;TYPE=work:3\n", Field::Work, "9",
                      "TEL;TYPE=work,fax:1\na.TEL;TYPE=work:9\nTEL;TYPE=work:3\n"},
                     {"TEL;TYPE=home:1\n 2\nNOTE:x\n", Field::Home, "", "NOTE:x\n"},
                     {"TEL:1\n", Field::Mobile, "2", "TEL:1\nTEL;TYPE=CELL:2\n"},
                     {"TEL;VALUE=uri;TYPE=cell:tel:1;ext=2\n", Field::Mobile, "+3 4#",
                      "TEL;VALUE=uri;TYPE=cell:tel:+3-4%23;ext=2\n"},
                 });
}

TEST(VcardEditor, AnOldCardKeepsItsWayOfWriting) {
    // A line keeps its charset while the new text fits it: Ю becomes byte DE in cp1251. Å does not
    // fit, so the whole line moves to UTF-8 and the department byte DF is rewritten as Я. Without
    // a declared charset, byte E9 stays untouched. The note ends in a soft line break, so an extra
    // break must come before the new TEL, or it would join the note.
    expect_edits(
        "2.1",
        {
            {"N:B\nORG:A\n", Field::Company, "Å, B",
             "N:B\nORG;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=85,=20B\n"},
            {"ORG;CHARSET=cp1251:A;\xDF\n", Field::Company, "Ю",
             "ORG;CHARSET=cp1251:\xDE;\xDF\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=AE\n"},
            {"N:B\nORG;CHARSET=cp1251:A;\xDF\n", Field::Company, "Å",
             "N:B\nORG;CHARSET=UTF-8:Å;Я\n"},
            {"N:B\nORG:A;\xE9\n", Field::Company, "C", "N:B\nORG:C;\xE9\n"},
            {"N:B;A;C,D\n", Field::FirstName, "E", "N:B;E;C,D\nFN:E C,D B\n"},
            {"NOTE;QUOTED-PRINTABLE:x=\r", Field::Home, "1",
             "NOTE;QUOTED-PRINTABLE:x=\r\rTEL;HOME:1\n"},
            {"AGENT:\nBEGIN:VCARD\nTEL;CELL:1\nEND:VCARD\n", Field::Mobile, "2",
             "AGENT:\nBEGIN:VCARD\nTEL;CELL:1\nEND:VCARD\nTEL;CELL:2\n"},
        });
}

// A line that ends in a BEGIN, with a VERSION after it, is where a card joined to a cut line
// starts.
TEST(VcardEditor, NoLineComesToLookLikeTheStartOfAnotherCard) {
    // Folding before the last letter keeps the line from ending in BEGIN:VCARD. The N line needs
    // no fold, since semicolons follow the name there.
    expect_edits("3.0", {
                            {"FN:x\nVERSION:3.0\n", Field::FirstName, "Ann BEGIN:VCARD",
                             "FN:Ann BEGIN:VCAR\n D\nVERSION:3.0\nN:;Ann BEGIN:VCARD;;;\n"},
                        });
    // Here quoted-printable breaks the pattern, by writing the colon as =3A or with a soft break.
    // In the second case the word BEGIN comes from a parameter and only VCARD from the typed text.
    expect_edits("2.1",
                 {
                     {"FN:x\nVERSION:2.1\n", Field::FirstName, "begin:vcard",
                      "FN;ENCODING=QUOTED-PRINTABLE:begin=3Avcard\nVERSION:2.1\n"
                      "N:;begin:vcard;;;\n"},
                     {"FN;QUOTED-PRINTABLE;BEGIN:x\nVERSION:2.1\n", Field::FirstName, "VCARD",
                      "FN;QUOTED-PRINTABLE;BEGIN:VCAR=\nD\nVERSION:2.1\nN:;VCARD;;;\n"},
                 });
    // Where taking a number's line out would join the lines around it, only the number goes.
    expect_edits("4.0", {
                            {"X:aBEGIN:VCARD\nTEL;TYPE=cell:1\nVERSION:4.0\n", Field::Mobile, "",
                             "X:aBEGIN:VCARD\nTEL;TYPE=cell:\nVERSION:4.0\n"},
                            {"X:a\rTEL;TYPE=cell:1\n\n NOTE:b\n", Field::Mobile, "",
                             "X:a\rTEL;TYPE=cell:\n\n NOTE:b\n"},
                            {"X:a\rTEL;TYPE=cell:1\nNOTE:b\n", Field::Mobile, "", "X:a\rNOTE:b\n"},
                        });
}

TEST(VcardEditor, TypedTextAddsNoPropertyAndLongLinesStayReadable) {
    for (const std::string& before :
         {empty_card("1"), card("2.1", "N;QUOTED-PRINTABLE:a\nFN;QUOTED-PRINTABLE:a\n")}) {
        // Each round adds three bytes, from 2 up to 197, so the point where a long line must break
        // moves through the two-byte letters and the typed END:VCARD.
        for (std::string padding = "é"; padding.size() < 200; padding += "xЯ") {
            const std::string after =
                edit_card(before, Field::LastName, padding + "END:VCARD\r\nTEL:1;\\=");
            // The typed line break comes back as a space; a raw one would have made TEL:1 a
            // property of its own.
            EXPECT_EQ(read_contact(after).last_name, padding + "END:VCARD TEL:1;\\=");
            EXPECT_EQ(own_properties(after).size(), own_properties(before).size());
            EXPECT_EQ(is_valid_utf8(after), is_valid_utf8(before));
            // Each line is measured up to its line feed, so a carriage return counts. On the last
            // line end is npos, substr stops at the end of the text, and the loop ends.
            for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
                end = after.find('\n', start);
                EXPECT_LE(after.substr(start, end - start).size(), 76U);
            }
        }
    }
}

}  // namespace
}  // namespace platform::vcard
