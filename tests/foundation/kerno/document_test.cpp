/*
 * Checks that a document notifies its attached views in order, skips a destroyed one, and is a
 * singleton whose instance is null once it is gone.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "foundation/kerno/document.h"
#include "tests/support/expect_fatal.h"

namespace {

struct Notes : kerno::Document<Notes, char> {
    std::string heard;
};

struct Reader : Notes::View {
    explicit Reader(char initial) : name(initial) { Notes::instance()->attach(this); }
    void update(const char& hint) override { Notes::instance()->heard += {name, hint}; }

    char name;
};

TEST(Document, NotifiesItsLivingViewsInOrder) {
    std::optional<Notes> notes(std::in_place);
    const Reader a('a');
    std::optional<Reader> b('b');
    const Reader c('c');

    notes->notify('1');
    // Removes the middle view, so the second round also shows that the order of a and c survives
    // the gap.
    b.reset();
    notes->notify('2');
    EXPECT_EQ(notes->heard, "a1b1c1a2c2");

    EXPECT_FATAL(Notes(), "Singleton is already instantiated");
    notes.reset();
    EXPECT_EQ(Notes::instance(), nullptr);
}

}  // namespace
