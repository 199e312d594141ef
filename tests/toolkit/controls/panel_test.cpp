/*
 * Checks that a panel fills itself with the controls of the form its FormTemplate names, and that
 * these children follow it in place, focus, visibility and enabling. A test that uses panel() or
 * child() first has to set the form pointer, mostly through show(). Clicks on the children reach
 * the fixture as listener, which notes their ids in the order they come.
 */
#include "tests/toolkit/controls/painted_area.h"
#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_panel.h"

namespace test {
namespace {

using vestor::Control;

// The second button keeps its distance from the right edge: it ends 5 short of the 60 wide form,
// so in a panel 100 wide it starts at 100 - 5 - 20 = 75.
constexpr std::string_view pair_form = R"(
    template key(x, order) {
        point Position = x, 5
        point Size = 20, 20
        int TabOrder = order
        picture Normal = solid #FF0000
    }
    form Pair {
        point Size = 60, 30
        picture Background = solid #0000FF
        control first "Auto.Button" { use key(5, 1) }
        control second "Auto.Button" { use key(35, 2) string AnchorX = "MAX_SIDE" }
    })";

class Panel : public PocketPcTest, public vestor::Listener {
protected:
    // The skin puts pair_form in front because the button below uses its key template too. The tab
    // orders run against the order of declaration, so that button comes after the panel.
    void show(const std::string& panel_properties = {}) {
        form = &open(skin_with(R"(
            control below "Auto.Button" { use key(150, 2) }
            control panel "Auto.Panel" {
                point Position = 10, 40
                point Size = 100, 30
                int TabOrder = 1
                string FormTemplate = "Pair"
                picture Background = solid #00FF00 )" +
                                   panel_properties + "}",
                               pair_form),
                     this);
        run(*form);
    }

    Control& panel() { return *form->find_control(u"panel"); }
    // Needs an id that the panel's template has, as the result is dereferenced.
    Control& child(std::u16string_view id) { return *panel().get_container()->find_control(id); }

    void on_click(Control& sender, const vestor::ClickEvent& /*event*/) override {
        clicked.push_back(sender.get_id());
    }

    vestor::Form* form = nullptr;
    std::vector<std::u16string> clicked;
};

TEST_F(Panel, ShowsItsTemplateAnchoredAndOnTheTemplatesBackground) {
    show();
    EXPECT_EQ(area_of(child(u"first")), (Area{15, 45, 20, 20}));
    EXPECT_EQ(area_of(child(u"second")), (Area{85, 45, 20, 20}));
    EXPECT_EQ(painted(device, panel(), red), (Area{15, 45, 90, 20}));
    // Blue is the template's background, which covers the panel's own green.
    EXPECT_EQ(painted(device, panel(), blue), area_of(panel()));
}

TEST_F(Panel, FocusGoesThroughItsChildrenBeforeItLeaves) {
    show();
    device.tap(center_of(child(u"first")));
    // The tap has already clicked the first button; each Tab and Enter adds one more, and the
    // third step wraps round to the first again.
    for (int step = 0; step < 3; ++step) {
        device.press(VK_TAB);
        device.press(VK_RETURN);
    }
    EXPECT_THAT(clicked, testing::ElementsAre(u"first", u"second", u"below", u"first"));

    device.tap(center_of(*form->find_control(u"below")));
    EXPECT_FALSE(child(u"first").has_focus());
    panel().get_container()->on_focus_request();
    EXPECT_TRUE(child(u"first").has_focus());
}

TEST_F(Panel, ChildrenShareItsStateFromTheStart) {
    show("int Visible = 0 int Enabled = 0");
    EXPECT_FALSE(child(u"first").is_visible());
    EXPECT_FALSE(child(u"first").is_enabled());

    panel().set_visible(true);
    device.tap(center_of(child(u"first")));
    EXPECT_THAT(clicked, testing::IsEmpty());
    panel().set_enabled(true);
    device.tap(center_of(child(u"first")));
    EXPECT_THAT(clicked, testing::ElementsAre(u"first"));
}

TEST_F(Panel, FollowsAChangeOfSkinAndWithoutABackgroundIsHitOnlyThroughItsChildren) {
    const auto skin = [](const std::string& name) {
        return skin_with(
            R"(control own { point Size = 100, 30 string FormTemplate = ")" + name + "\"}",
            std::string(pair_form) + R"(
            form Lone { point Size = 100, 30 control only "Auto.Button" { use key(50, 0) } })");
    };
    auto& own = add<vestor::ControlPanel>(open(skin("Pair")), u"own");
    EXPECT_TRUE(own.hit_test({1, 1}));

    // The panel stays the same object while its children are replaced. Lone has no background, so
    // a hit needs the button, which spans 50 to 70 across and 5 to 25 down.
    load_skin(skin("Lone"));
    EXPECT_EQ(own.children().find_control(u"first"), nullptr);
    EXPECT_EQ(painted(device, own, red), (Area{50, 5, 20, 20}));
    EXPECT_TRUE(own.hit_test({55, 10}));
    EXPECT_FALSE(own.hit_test({1, 1}));
}

TEST_F(Panel, ATemplateThatHoldsItselfComesToAnEnd) {
    // Loop holds a panel of Loop, which would nest without end. One inner panel is made and holds
    // no further one; a width that had wrapped to a negative would fail the first check.
    form = &open(skin_with(R"(control panel "Auto.Panel" { use nest() })", R"(
        template nest() {
            point Size = 30000, 30000
            string AnchorX = "RATIO"
            string FormTemplate = "Loop"
        }
        form Loop { point Size = 1, 1 control again "Auto.Panel" { use nest() } })"));
    EXPECT_GT(child(u"again").get_size().x, 0);
    EXPECT_EQ(child(u"again").get_container()->find_control(u"again"), nullptr);
}

}  // namespace
}  // namespace test
