/*
 * Checks the static ContactStore calls against card files on a simulated device: reading all
 * records, failing on ids that do not exist, and passing a number on to the telephone. One test
 * creates no device at all, and there each call must fail without a crash.
 */
#include <gmock/gmock.h>

#include "app/contacts/contact_store.h"
#include "tests/support/recording_opener.h"
#include "tests/support/test_device.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(ContactStore, ReadsRecordsWithTheDigitsOfTheirNumbers) {
    test::TestDevice device;
    device.write_file("contacts/a.vcf",
                      "BEGIN:VCARD\nN:Berg;Åsa\nORG:Acme\nTEL;CELL:+1 (202) 555-0103\n"
                      "TEL;HOME:*2#\nTEL;WORK:ext 1\nEND:VCARD\nBEGIN:VCARD\nEND:VCARD\n");
    // Starts with five records to show that read_all replaces what the vector holds. Ids count
    // from 1, and even an empty card gets one.
    std::vector<ContactRecord> records(5);
    ContactStore::read_all(records);
    EXPECT_THAT(records,
                ElementsAre(FieldsAre(1, u"Åsa", u"Berg", u"Acme", u"1", u"2", u"12025550103"),
                            FieldsAre(2, u"", u"", u"", u"", u"", u"")));

    ContactRecord record;
    // With two cards, 3 is the first id past the end.
    for (const int oid : {OID_UNSAVED, 0, 3}) {
        EXPECT_FALSE(ContactStore::read_contact(oid, record));
        EXPECT_FALSE(ContactStore::show_contact(oid));
    }
}

TEST(ContactStore, WithoutAStoreEverythingFailsQuietly) {
    std::vector<ContactRecord> records(1);
    EXPECT_FALSE(ContactStore::read_item(records[0], nullptr));
    EXPECT_FALSE(ContactStore::read_contact(1, records[0]));
    EXPECT_FALSE(ContactStore::show_contact(1));
    EXPECT_FALSE(ContactStore::create_contact(records[0]));
    ContactStore::read_all(records);
    EXPECT_TRUE(records.empty());
}

TEST(ContactStore, ACallReachesTheTelephone) {
    const test::TestDevice device;
    const test::RecordingOpener opener;
    // The plus stays, while * and # are percent-encoded.
    ContactStore::make_call(u"+1*2#");
    EXPECT_THAT(opener.opened(), ElementsAre("tel:+1%2A2%23"));
}

}  // namespace
