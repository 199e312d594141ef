/*
 * Checks an XML wrapper through files: bytes are written to a test desktop, loaded by device path,
 * and looked at as nodes. Damaged input must give an invalid node instead of a partial tree. Saved
 * documents are loaded again, since what matters is that values survive the round trip, not how
 * they are written.
 */
#include <gmock/gmock.h>

#include "foundation/os/xml_node.h"
#include "tests/support/bare_kernel.h"

namespace {

using namespace std::string_view_literals;
using os::XmlNode;

class XmlComponent : public testing::Test, public test::BareKernel {
protected:
    XmlNode load(std::string_view bytes) {
        desktop.write_file("home/file.xml", bytes);
        return XmlNode::load(u"\\file.xml");
    }

    static std::u16string value_of(const XmlNode& node) {
        // Starting from a word instead of an empty string lets a missing attribute differ from an
        // empty one.
        std::u16string text = u"none";
        node.get_attribute_text(u"v", text);
        return text;
    }
};

TEST_F(XmlComponent, CommentsAndTextAreChildrenButWhiteSpaceIsNot) {
    const XmlNode document =
        load("<?xml version='1.0'?>\n<a>\n <!-- c -->\n <b v='1'/> text </a>\n");
    // The XML declaration counts as a child beside the root. Under the root, the comment, b and
    // the text make three, and the blank runs between them add nothing.
    EXPECT_EQ(document.child_count(), 2);
    const XmlNode root = document.child(u"a");
    EXPECT_EQ(root.child_count(), 3);
    EXPECT_TRUE(root.child(u"#comment").is_valid());
    EXPECT_TRUE(root.child(u"#text").is_valid());
    EXPECT_EQ(value_of(root.child_at(1)), u"1");
    EXPECT_FALSE(root.child_at(3).is_valid());
    EXPECT_FALSE(root.child_at(-1).is_valid());
}

TEST_F(XmlComponent, RefusesWhatIsNotOneDocument) {
    for (const auto bytes : {"", "text", "<a>", "<a></b>", "<a/><b/>", "<a v=1/>", "<!-- only -->",
                             "<?xml version='1.0' encoding='none'?><a v='\xC6'/>"}) {
        EXPECT_FALSE(load(bytes).is_valid()) << bytes;
    }
}

TEST_F(XmlComponent, ReadsTheDeclaredEncodingAndSavesItSoThatItReadsTheSame) {
    // All four spell the same letter: as UTF-8, as a character reference, as UTF-16LE and as byte
    // C6 of windows-1251. The sv suffix keeps the nulls in the UTF-16 form.
    for (const auto bytes : {"<a v='Ж'/>"sv, "\xEF\xBB\xBF<a v='&#x416;'/>"sv,
                             "\xFF\xFE<\0a\0 \0v\0=\0'\0\x16\x04'\0/\0>\0"sv,
                             "<?xml version='1.0' encoding='windows-1251'?><a v='\xC6'/>"sv}) {
        EXPECT_TRUE(load(bytes).save(u"\\copy.xml"));
        EXPECT_EQ(value_of(XmlNode::load(u"\\copy.xml").child(u"a")), u"Ж") << bytes;
        EXPECT_THAT(desktop.read_file("home/copy.xml"), testing::Not(testing::HasSubstr("1251")));
    }
}

TEST_F(XmlComponent, ResolvesNoEntityOfTheDocumentsOwn) {
    desktop.write_file("secret", "secret");
    const XmlNode document = load("<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" +
                                  (desktop.path() / "secret").string() + "'>]><a v='&e;'/>");
    // The reference stays as literal text, so the content of the file it names never enters the
    // document.
    EXPECT_EQ(value_of(document.child(u"a")), u"&e;");
}

TEST_F(XmlComponent, WhatIsBuiltComesBackWhateverItsValuesHold) {
    // A parser turns raw tabs and line breaks in an attribute into spaces, so they come back only
    // if saved as character references.
    constexpr std::u16string_view awkward = u" <\"&'>\t\r\n😀";
    XmlNode document = XmlNode::create_document();
    XmlNode root = document.append_child(u"a");
    root.append_child(u"b").set_attribute_text(u"v", awkward);
    EXPECT_FALSE(document.append_child(u"second_root").is_valid());
    // This name would close the tag and open another if it were written out as it stands.
    EXPECT_FALSE(root.append_child(u"b><c").is_valid());

    EXPECT_FALSE(document.save(u"\\no such folder\\built.xml"));
    // The failed save before this must leave the document usable.
    ASSERT_TRUE(document.save(u"\\built.xml"));

    EXPECT_EQ(value_of(XmlNode::load(u"\\built.xml").child(u"a").child(u"b")), awkward);
}

}  // namespace
