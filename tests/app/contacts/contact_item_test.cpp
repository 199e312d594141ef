/*
 * Checks the names that a ContactItem builds from a record: the display name in either order and
 * the search name that goes with it. Both names reflect the build method that ran last, and
 * assigning a new record empties them until one runs again.
 */
#include <string_view>

#include <gtest/gtest.h>

#include "app/contacts/contact_item.h"

namespace {

TEST(ContactItem, BuildsItsNameInBothOrders) {
    const struct {
        ContactRecord record;
        std::u16string_view first_last;
        std::u16string_view last_first;
    } cases[] = {
        {{1, u"Anna", u"Berg", u"Acme"}, u"Anna Berg (Acme)", u"Berg, Anna (Acme)"},
        {{1, u"Anna", u"", u""}, u"Anna", u"Anna"},
        {{1, u"", u"Berg", u"Acme"}, u"Berg (Acme)", u"Berg (Acme)"},
        {{1, u"", u"", u"Acme"}, u"Acme", u"Acme"},
        {{1, u" ", u"", u""}, u"", u" "},
        {{1, u"", u", ", u""}, u", ", u""},
    };
    for (const auto& [record, first_last, last_first] : cases) {
        ContactItem item(record);
        item.build_name_first_last();
        EXPECT_EQ(item.display_name, first_last);
        item.build_name_last_first();
        EXPECT_EQ(item.display_name, last_first);
    }
}

TEST(ContactItem, TheSearchNameKeepsEveryPosition) {
    ContactItem item({1, u"Éloïse", u"Weiß", u"маяк"});
    item.build_name_first_last();
    // ß stays one unit, because SS would shift every position after it against the display name.
    EXPECT_EQ(item.search_name, u"ÉLOÏSE WEIß (МАЯК)");

    item = ContactRecord{2, u"Anna"};
    EXPECT_EQ(item.display_name + item.search_name, u"");
}

}  // namespace
