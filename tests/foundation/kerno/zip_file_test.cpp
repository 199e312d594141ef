/*
 * Builds small archives by hand and checks that entries are found, read and walked in order.
 * `stored` joins a local header and its data, and `read` returns just the bytes that the archive
 * handed over. The archives hold no central directory, so entries must be found by walking the
 * local headers.
 */
#include <gtest/gtest.h>

#include "foundation/kerno/zip_file.h"
#include "tests/support/test_device.h"

namespace kerno {
namespace {

std::string little_endian(std::size_t value, int bytes) {
    std::string text;
    for (int index = 0; index < bytes; ++index) {
        text += static_cast<char>(value >> (8 * index));
    }
    return text;
}

// The fourteen zero bytes cover the fields from the version to the checksum, among them the
// method, where 0 means stored. The extra field is not empty, so a reader must skip it to reach
// the data.
std::string header(const std::string& name, std::size_t packed, std::size_t size) {
    const std::string extra = "xx";
    return "PK\3\4" + std::string(14, '\0') + little_endian(packed, 4) + little_endian(size, 4) +
           little_endian(name.size(), 2) + little_endian(extra.size(), 2) + name + extra;
}

std::string stored(const std::string& name, const std::string& data) {
    return header(name, data.size(), data.size()) + data;
}

std::string read(ZipFile& zip, int count) {
    std::string bytes(count, '\0');
    bytes.resize(zip.read(bytes.data(), count));
    return bytes;
}

TEST(ZipFile, ReadsOneEntryAndNothingBeyondIt) {
    test::TestDevice device;
    device.write_file("a.zip", stored("dir/One.txt", "0123456789") + stored("two", "next"));
    ZipFile zip(u"\\a.zip");

    EXPECT_FALSE(zip.find(u"three"));
    ASSERT_TRUE(zip.find(u"DIR\\one.TXT"));
    EXPECT_EQ(read(zip, 3), "012");
    EXPECT_TRUE(zip.seek(6));
    // Steps back from 6 to 5, so the next read yields the last five bytes and stops there, though
    // 540 were asked for and another entry follows.
    EXPECT_EQ(zip.skip(-1), -1);
    EXPECT_EQ(read(zip, 540), "56789");
    EXPECT_EQ(zip.skip(2), 0);

    std::u16string name;
    zip.next_entry(name);
    EXPECT_EQ(name, u"two");
    EXPECT_EQ(read(zip, 9), "next");
}

TEST(ZipFile, TheScanEndsAtAnEntryThatIsNotStoredInsideTheArchive) {
    test::TestDevice device;
    // In turn: a packed size that differs from the full size, sizes that are negative as signed
    // 32-bit numbers, the largest signed size, a size past the end of the file, and a central
    // directory signature.
    for (const std::string& second :
         {header("b", 2, 5) + "zz", header("b", 0xFFFFFFE1, 0xFFFFFFE1),
          header("b", 0x7FFFFFFF, 0x7FFFFFFF), header("b", 99, 99), std::string("PK\1\2")}) {
        device.write_file("a.zip", stored("a", "1") + second + stored("c", "3"));
        ZipFile zip(u"\\a.zip");
        for (const std::u16string_view expected : {u"a", u"", u""}) {
            std::u16string name;
            zip.next_entry(name);
            EXPECT_EQ(name, expected);
        }
        // The failed steps leave the first entry current and its data unread.
        EXPECT_EQ(read(zip, 9), "1");
        EXPECT_FALSE(zip.find(u"c"));
    }
    EXPECT_FALSE(ZipFile(u"\\missing.zip").find(u"a"));
}

}  // namespace
}  // namespace kerno
