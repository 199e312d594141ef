/*
 * Checks how the items of a form are composed into the entries of the two soft keys, without
 * opening a menu. Items register with the form's menu manager as they are made, and each call to
 * compose a key reflects the items of that moment. The resulting tree is flattened to one line of
 * text, so a single comparison covers captions, nesting, order and separators.
 */
#include "tests/support/expect_fatal.h"
#include "tests/support/probes.h"
#include "tests/support/toolkit_fixture.h"
#include "toolkit/menus/control_menu_main.h"
#include "toolkit/menus/menu_main_button.h"

namespace vestor {
namespace {

/// "Caption(child child|child)", with a bar for a separator mark.
std::u16string outline(const MenuEntry& entry) {
    std::u16string text = entry.caption;
    if (!entry.children.empty()) {
        text += u'(';
        for (const MenuEntry& child : entry.children) {
            text += outline(child) + (child.separator ? u'|' : u' ');
        }
        // Every child leaves a mark behind it, and the closing bracket replaces the last one. A
        // separator after the last child is therefore not visible in the outline.
        text.back() = u')';
    }
    return text;
}

class Composition : public test::SmartphoneTest {
protected:
    Composition() {
        // Children are named after the entry being filled, so View gets View1 and View2, and an
        // outline shows which submenu they came from.
        events.fill_menu = [](MenuEntry& entry) {
            entry.append({u"first", entry.caption + u"1"});
            entry.append({u"second", entry.caption + u"2"});
        };
    }

    template <class Item = MenuMainButton>
    Item& item(std::u16string_view name, int order, std::u16string_view group = {}) {
        return make<Item>(form, name, name, order, group);
    }

    test::ListenerProbe events;
    Form& form = open("form Main { point Size = 200, 200 }", &events);
    MenuManager& menus = form.get_menu_manager();
};

// No item gives an empty entry without an owner, and one item becomes the key itself. With two,
// the key turns into a menu named Action, where Open with order 2 precedes Save with order 5
// although it was made later.
TEST_F(Composition, AKeyIsEmptyOneEntryItselfOrAMenu) {
    EXPECT_EQ(outline(menus.compose_ok_key()), u"");
    EXPECT_EQ(menus.compose_ok_key().owner, nullptr);

    auto& save = item(u"Save", 5, ok_key_group);
    EXPECT_EQ(menus.compose_ok_key().command, u"Save");
    EXPECT_EQ(menus.compose_ok_key().owner, &save);

    item(u"Open", 2, ok_key_group);
    EXPECT_EQ(outline(menus.compose_ok_key()), u"Action(Open Save)");
}

TEST_F(Composition, ALoneSubmenuBecomesTheKeyWithItsChildren) {
    auto& view = item<MenuMainSubMenu>(u"View", 0);
    const MenuEntry key = menus.compose_menu_key();
    EXPECT_EQ(outline(key), u"View(View1 View2)");
    EXPECT_EQ(key.children[1].owner, &view);
    // Two children make 0 and 1 the valid positions, so -1 and 2 are the nearest ones outside.
    for (const int outside : {-1, 2}) {
        EXPECT_FATAL(key.children[outside], "pos is invalid");
    }
}

TEST_F(Composition, TheMenuKeyHasLooseEntriesThenItsGroupThenTheTabBlocks) {
    item<MenuMainSubMenu>(u"Tab", 0, tab_group);
    item(u"Last", 1, tab_group);
    item<MenuMainSubMenu>(u"More", 2, menu_key_group);
    item<MenuMainSubMenu>(u"View", 3);
    item(u"Ok", 4, ok_key_group);
    // The lone submenu of the menu key group gives the key its caption, More, and its children go
    // straight into the key's menu. View has no group and comes before them despite its higher
    // order. Each tab item starts a new block, and Ok is absent because it belongs to the other
    // key.
    EXPECT_EQ(outline(menus.compose_menu_key()),
              u"More(View(View1 View2) More1 More2|Tab1 Tab2|Last)");
}

TEST_F(Composition, AnItemIsListedOnceWhileItIsVisible) {
    // The item is made on a hidden form that is shown afterwards, so both its creation and the
    // form's change could list it. It must appear once.
    form.set_visible(false);
    auto& only = item(u"Only", 0);
    form.set_visible(true);
    EXPECT_EQ(outline(menus.compose_menu_key()), u"Only");
    only.set_visible(false);
    EXPECT_EQ(outline(menus.compose_menu_key()), u"");
}

TEST_F(Composition, CaptionsFollowTheLanguageUnlessTheyAreEmpty) {
    item(u"One", 0);
    make<MenuMainButton>(form, u"Two", u"", 1);
    device.write_file("program/de.lng", "One Eins\nTwo Zwei\nmenuSoftButtonMenu Mehr\n");
    ASSERT_TRUE(properties.load_translation(u"\\program\\de.lng"));
    // Two has an empty caption and keeps it, although the dictionary knows its name. It adds no
    // text to the outline, which leaves the space after Eins before the bracket.
    EXPECT_EQ(outline(menus.compose_menu_key()), u"Mehr(Eins )");
}

TEST_F(Composition, ASecondMainMenuIsFatal) {
    make<ControlMenuMain>(form, u"first", CreationMode::NoSkin);
    EXPECT_FATAL(make<ControlMenuMain>(form, u"second", CreationMode::NoSkin),
                 "Menu main is already exists");
}

}  // namespace
}  // namespace vestor
