/*
 * Checks how cards are found in a file and what is read from them. Each file is split into cards,
 * each card is read into a contact, and the contact is flattened into one line of text that a
 * table can state. The first tests wrap single properties in a complete card; the later ones
 * damage the frame itself and also check the offsets reported as broken.
 */
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "platform/services/vcard/cards.h"
#include "platform/services/vcard/contact.h"

namespace platform::vcard {
namespace {

using testing::ElementsAre;

/// "first|last|company|label=number|..." for each card, joined by " & ".
std::string summary(std::string_view file) {
    std::string text;
    for (const std::string_view card : split_cards(file).cards) {
        const Contact contact = read_contact(card);
        // Even an empty contact yields two bars, so text is non-empty after the first card and the
        // separator appears between all later ones.
        text += (text.empty() ? "" : " & ") + contact.first_name + '|' + contact.last_name + '|' +
                contact.company;
        for (const Number& number : contact.numbers) {
            text += '|' + number.label + '=' + number.number;
        }
    }
    return text;
}

std::string card(std::string_view lines) {
    return "BEGIN:VCARD\n" + std::string(lines) + "\nEND:VCARD\n";
}

struct Case {
    std::string_view bytes;
    std::string_view summary;
};

TEST(VcardReader, ReadsNamesHoweverTheyAreWritten) {
    // N wins over FN, which is used whole when N is empty, and an FN equal to ORG names a company.
    // Bytes that are not valid in a declared UTF-8 are read in the Windows code page, so FC gives
    // ü. In Shift_JIS the second byte of 能 is 5C, the backslash, so decoding has to come before
    // escapes and semicolons are looked at. Cards nested in AGENT or quoted in a NOTE contribute
    // nothing.
    const Case cases[] = {
        {"N:Berg;Anna;Maria;Dr.;\nFN:Annie\nORG:Acme;Sales", "Anna|Berg|Acme"},
        {"item1.n;language=sv:Berg;Anna", "Anna|Berg|"},
        {"N:;;;;\nFN:Berg; Anna", "Berg; Anna||"},
        {"FN:Acme\nORG:Acme", "||Acme"},
        {R"(N:a\;b\\;c\,d\ne\x)", R"(c,d e\x|a;b\|)"},
        {"N:Be\n rg;An\n\tna", "Anna|Berg|"},
        {"O\n RG;X-NOTE=\"a:b;\n c\":Acme", "||Acme"},
        {"N:;Rene\u0301e", "Ren\u00E9e||"},
        {"N:M\xFCller;\x8A"
         "ime",
         "Šime|Müller|"},
        {"N;CHARSET=windows-1251:;\xC0\xED\xED\xE0", "Анна||"},
        {"N;CHARSET=Shift_JIS:\x94\x5C;\x8F\x5C", "十|能|"},
        {"N;CHARSET=ks_c_5601-1987:\xB1\xE8;\x8C\x63", "똠|김|"},
        {"N;CHARSET=gb2312:\xD6\xEC;\xE9\x46", "镕|朱|"},
        {"N;CHARSET=UTF-8;QUOTED-PRINTABLE:=D0=AE;=D0=AF=D0", "Я\uFFFD|Ю|"},
        {"N;CHARSET=UTF-8:M\xFCller", "|Müller|"},
        {"N;CHARSET=nonsense:;Åsa", "Åsa||"},
        {"N;ENCODING=QUOTED-PRINTABLE:Be=\nrg;=C3=\n=85sa=\n 2=Z\nORG:x", "Åsa 2=Z|Berg|x"},
        {"N;quoted-printable;CHARSET=koi8-r:;=F1=00=\n\nORG:x", "Я||x"},
        {"FN;QUOTED-PRINTABLE:Anna=", "Anna||"},
        {"NOTE;QUOTED-PRINTABLE:=\nBEGIN:VCARD=0A=\nN:B=0A=\nEND:VCARD=0A\nN:A", "|A|"},
        {"PHOTO;BASE64:\nQUJD\nRA==\nFN:Anna", "Anna||"},
        {"AGENT:\nBEGIN:VCARD\nN:Aide\nTEL:1\nEND:VCARD\nN:Boss", "|Boss|"},
        {"AGENT:BEGIN:VCARD\\nN:Aide\\nEND:VCARD\nN:Boss", "|Boss|"},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(summary(card(lines)), expected) << lines;
    }
}

TEST(VcardReader, ListsEveryNumberWithItsKind) {
    // A number with several types gets one label: CELL beats HOME, pager beats work, and fax joins
    // with home. An empty number is dropped. The group prefix ties a label to its number whatever
    // the order of lines, so b.X-ABLabel names 2 and not 1.
    const Case cases[] = {
        {"TEL;TYPE=work,voice:1\nTEL;HOME;CELL:2\nTEL: 3 \nTEL;CELL:",
         "|||Work=1|Mobile=2|Phone=3"},
        {"TEL;type=FAX;type=HOME:1\nTEL;TYPE=\"pager,work\":2", "|||Home fax=1|Pager=2"},
        {"TEL;VALUE=uri;TYPE=work:tel:+1-555-0100;ext=7", "|||Work, ext. 7=+1-555-0100"},
        {"TEL;VALUE=uri:tel:+1-555-0100\\;ext=7", "|||Phone, ext. 7=+1-555-0100"},
        {"TEL:TEL:*21%23", "|||Phone=*21#"},
        {"a.TEL:1\nb.TEL:2\nb.X-ABLabel:Boat\na.X-ABLabel:_$!<Other>!$_", "|||Other=1|Boat=2"},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(summary(card(lines)), expected) << lines;
    }
}

TEST(VcardReader, FindsTheCardsWhateverSeparatesThem) {
    // Separators range from a lone carriage return through doubled ones and a byte order mark to
    // nothing at all between END and BEGIN; a line after the last card belongs to no card.
    for (const std::string_view file : {
             "BEGIN:VCARD\rFN:A\rEND:VCARD\rBEGIN:VCARD\rFN:\r B\rEND:VCARD",
             "BEGIN:VCARD\r\r\nFN:\r\r\n A\r\r\nEND:VCARD\r\r\nbegin:vCard\nfn:B\nend:vCard \n\n",
             "\uFEFFBEGIN:VCARD\nFN:A\nEND:VCARD\uFEFFBEGIN:VCARD\nFN:B\nEND:VCARD",
             "BEGIN:VCARD\nFN:A\nEND:VCARDBEGIN:VCARD\nFN:B\nEND:VCARD\nFN:outside",
         }) {
        EXPECT_EQ(summary(file), "A|| & B||") << file;
        EXPECT_THAT(split_cards(file).broken, ElementsAre());
    }
}

TEST(VcardReader, BrokenCardsHideNoOthers) {
    const std::string file = "BEGIN:VCARD\nFN:no end\n" + card("FN:A") +
                             "FN:no begin\nEND:VCARD\n" + card("FN:B") + "BEGIN:VCARD\nFN:cut";
    EXPECT_EQ(summary(file), "A|| & B||");
    // The offsets point at the BEGIN that never ends, the END that nothing opened and the BEGIN of
    // the card cut off at the end of the file.
    EXPECT_THAT(split_cards(file).broken,
                ElementsAre(0, file.find("END", file.find("no begin")), file.rfind("BEGIN")));
}

TEST(VcardReader, ACardThatBreaksOffInMidLineTakesNothingOfTheNext) {
    const std::string next = card("VERSION:3.0\nFN:A\nTEL:1");
    // Both good cards start in mid line, after "FN:cu" and after "junk". The VERSION that follows
    // marks a real start, so only the first BEGIN is reported.
    const std::string file = "BEGIN:VCARD\nVERSION:3.0\nFN:cu" + next + "junk" + next;
    EXPECT_EQ(summary(file), "A|||Phone=1 & A|||Phone=1");
    EXPECT_THAT(split_cards(file).broken, ElementsAre(0));
    // This card had no VERSION before that line, so the same words remain an ordinary name.
    EXPECT_EQ(summary(card("FN:BEGIN:VCARD\nVERSION:3.0")), "BEGIN:VCARD||");
}

}  // namespace
}  // namespace platform::vcard
