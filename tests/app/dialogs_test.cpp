/*
 * Runs the message and About forms modally on a Pocket PC with a small skin written for these
 * tests. The message test looks at what run() returns for each way of closing; the About test
 * looks at which logo is drawn and which address a tap on it opens.
 */
#include <gmock/gmock.h>

#include "app/dialogs/form_about.h"
#include "app/dialogs/form_message.h"
#include "foundation/os/application.h"
#include "tests/app/support/running_app.h"
#include "tests/support/fixture_skin.h"
#include "tests/support/pixel_art.h"
#include "tests/support/recording_opener.h"

namespace test {
namespace {

constexpr std::string_view skin = R"(
    template at(x, y) { point Position = x, y  point Size = 40, 40 }
    template dialog() {
        point Size = 200, 200
        int StartPosition = 3
        picture Background = solid #808080
        control MenuMain { }
    }
    form About {
        use dialog()
        control frmProduct { }
        control frmLOGO { use at(0, 0) }
        control btnLOGO { use at(0, 0) }
        control btnOrva { use at(50, 0) }
    }
    form Question {
        use dialog()
        control btnCaption { use at(0, 0) }
        control frmText { use at(0, 50) }
        control btnYes "Auto.Button" { use at(0, 100) }
    })";

// One symbol fills the whole picture, so a single pixel tells which file was drawn: '#' gives
// black and '.' gives white.
std::string solid_bmp(int width, int height, char symbol) {
    return bmp_of(Art(height, std::string(width, symbol)));
}

class Dialogs : public testing::Test, public RunningApp {
protected:
    Dialogs() : RunningApp(pocket_pc) { load_skin(device, properties, skin); }

    os::Application application{HINSTANCE{}, u"Test"};
    vestor::Properties properties;
};

TEST_F(Dialogs, AMessageAnswersWithTheButtonThatClosedIt) {
    FormMessage message(nullptr, properties, u"Caption", u"Text", u"Question");
    std::u16string answer = u"none yet";
    device.run([&] { answer = message.run(); });
    // The caption is a button too, but a tap on it must not close the form.
    device.tap(point_of({u"btnCaption"}, message));
    EXPECT_TRUE(device.is_running());
    device.tap(point_of({u"btnYes"}, message));
    EXPECT_EQ(answer, u"btnYes");

    FormMessage ignored(nullptr, properties, u"Caption", u"Text", u"Question");
    device.run([&] { answer = ignored.run(); });
    device.close_window();
    // The answer still held "btnYes", so an empty string shows that run() returned and named no
    // button.
    EXPECT_EQ(answer, u"");
}

TEST_F(Dialogs, AboutShowsTheLargerOfThePartnersLogosThatFits) {
    const RecordingOpener desktop;
    constexpr COLORREF small = RGB(0, 0, 0);
    constexpr COLORREF middle = RGB(255, 255, 255);
    // The line with the slashes is skipped, and the name from the next one leads to the keys that
    // start with "Acme_LOGO".
    device.write_file("program/portal.txt", "// The distributor\nPortal Acme\n");
    device.write_file("program/a.lng", "Acme_LOGO_S small\nAcme_LOGO_URL https://acme.example/");
    properties.load_translation(u"%app_path%/a.lng");
    device.write_file("program/small.bmp", solid_bmp(8, 8, '#'));

    // The logo's control is 40 by 40. A picture of 30 by 40 just fits and is shown; at 30 by 41 it
    // is too tall, and the small one of 8 by 8 takes its place.
    for (const auto& [height, shown] : {std::pair{40, middle}, std::pair{41, small}}) {
        // The translation has no entry for the middle logo, so this file is found by the key
        // itself.
        device.write_file("program/Acme_LOGO_M.bmp", solid_bmp(30, height, '.'));
        dialogs::FormAbout about(nullptr, properties, u"About", u"Product");
        device.run([&] { about.do_modal(); });
        EXPECT_EQ(device.pixel(point_of({u"frmLOGO"}, about)), shown);
        device.tap(point_of({u"btnLOGO"}, about));
        about.close();
        // The modal loop has to finish before the form goes out of scope at the end of the round.
        device.settle();
    }
    EXPECT_THAT(desktop.opened(), testing::Each("https://acme.example/"));
    EXPECT_EQ(desktop.opened().size(), 2U);
}

}  // namespace
}  // namespace test
