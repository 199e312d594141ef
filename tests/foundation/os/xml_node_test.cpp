/*
 * Saves a small document and loads it again, then checks that bad input and absent nodes give
 * empty results instead of errors.
 */
#include <gtest/gtest.h>

#include "foundation/os/xml_node.h"
#include "tests/support/test_device.h"

namespace os {
namespace {

TEST(XmlNode, LoadsWhatItSaved) {
    const test::TestDevice device;
    const std::u16string awkward = u"<Ж> & \"quoted\"";
    const XmlNode document = XmlNode::create_document();
    const XmlNode item = document.append_child(u"DATA").append_child(u"Item");
    item.set_attribute(u"text", awkward);
    item.set_attribute(u"flag", true);
    // Only the document itself can be saved, not an element inside it.
    EXPECT_FALSE(item.save(u"%app_path%/a.xml"));
    ASSERT_TRUE(document.save(u"%app_path%/a.xml"));

    const XmlNode loaded = XmlNode::load(u"%app_path%/a.xml").child(u"DATA").child_at(0);
    std::u16string text;
    EXPECT_TRUE(loaded.get_attribute(u"text", text));
    EXPECT_EQ(text, awkward);
    // The flag was set as a bool and comes back as the text "true".
    EXPECT_TRUE(loaded.get_attribute(u"flag", text));
    EXPECT_EQ(text, u"true");
}

TEST(XmlNode, FailsQuietly) {
    const test::TestDevice device;
    const XmlNode data =
        XmlNode::parse(u"<?xml version='1.0'?><!--c--><DATA a='TRUE' b=' true'><!--c--><x/></DATA>")
            .child(u"DATA");
    // Comments count as children, so `child_at(0)` below is a comment, which has no attributes.
    EXPECT_EQ(data.child_count(), 2);

    bool flag = false;
    // The blank in " true" spoils the value. The last operand shows that none of the failed reads
    // changed `flag`.
    EXPECT_FALSE(data.get_attribute(u"b", flag) || data.get_attribute(u"c", flag) ||
                 data.child_at(0).get_attribute(u"a", flag) || flag);
    EXPECT_TRUE(data.get_attribute(u"a", flag) && flag);

    // Index 2 is just past the two children. An invalid node answers calls with further invalid
    // nodes, so a chain needs one check at its end.
    for (const XmlNode& none : {XmlNode::parse(u"<DATA>"), XmlNode::load(u"\\missing"),
                                data.child(u"X"), data.child_at(2)}) {
        EXPECT_FALSE(none.is_valid());
        EXPECT_FALSE(none.child(u"a").child_at(0).append_child(u"b").is_valid());
        EXPECT_EQ(none.child_count(), 0);
    }
}

}  // namespace
}  // namespace os
