/*
 * Checks the shipped skins, languages and keyboard layouts themselves, by loading them as the
 * program would. Skins are held against a range of screen sizes, the two language files against
 * each other, and the layouts against written-out strings of digits. `%app_path%` in a path leads
 * to the shipped files through a test device, so a device has to exist before anything is loaded.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "app/model/keyboard.h"
#include "tests/support/test_device.h"
#include "toolkit/forms/platform_facts.h"
#include "toolkit/skin/properties.h"

namespace {

using platform::DeviceKind;

const std::filesystem::path shipped = DEXARO_SHIPPED_DIR;

std::set<std::string> keys_of(const std::string& language) {
    std::set<std::string> keys;
    std::ifstream file(shipped / language);
    // `>>` takes the key and `getline` the rest of its line, so a key with nothing after it has an
    // empty text and is not counted. A line whose first word is `//` is a comment.
    for (std::string key, text; file >> key && std::getline(file, text);) {
        if (key != "//" && !text.empty()) {
            keys.insert(key);
        }
    }
    return keys;
}

/// The digits that stand for each character, or '?' where not exactly one does.
std::u16string digits_for(const Keyboard& layout, std::u16string text) {
    for (char16_t& character : text) {
        std::u16string digits;
        for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
            if (layout.stands_for(digit, character)) {
                digits += digit;
            }
        }
        character = digits.size() == 1 ? digits.front() : u'?';
    }
    return text;
}

TEST(ShippedFiles, EverySkinHasFormsAsWideAsEveryScreen) {
    const platform::DeviceProfile profiles[] = {
        {DeviceKind::Smartphone, 176, 220},       {DeviceKind::Smartphone, 240, 320},
        {DeviceKind::Smartphone, 352, 440},       {DeviceKind::Smartphone, 480, 640},
        {DeviceKind::PocketPc, 240, 320},         {DeviceKind::PocketPc, 640, 480},
        {DeviceKind::PocketPcSoftKeys, 320, 240}, {DeviceKind::PocketPcSoftKeys, 480, 640}};
    const std::vector<std::u16string> finder{u"Main",       u"ResultArea",  u"NumberLine",
                                             u"HintStrip",  u"LetterBoxes", u"PhoneKeypad",
                                             u"CrossKeypad"};
    const std::pair<std::u16string, std::vector<std::u16string>> skins[] = {
        {u"%app_path%/skins/default/Default.skin", finder},
        {u"%app_path%/skins/dark/Dark.skin", finder},
        {u"%app_path%/dialogs.skin", {u"About"}}};

    for (const platform::DeviceProfile& profile : profiles) {
        const test::TestDevice device(profile, shipped);
        // Each round has another device, so what the toolkit remembers of the last one must go
        // before the screen size is asked for.
        vestor::forget_platform_facts();
        const kerno::Point screen = vestor::get_screen_size();
        for (const auto& [path, forms] : skins) {
            EXPECT_TRUE(vestor::Properties::check_version(path, u"Dexaro_2.0", screen));
            vestor::Properties properties;
            properties.load_skin(path, screen);
            for (const std::u16string& form : forms) {
                // The fallback is a zero point, so a form that the skin lacks fails here just as
                // one of the wrong width does.
                EXPECT_EQ(properties.get_form_point(form, u"Size", {}).x, screen.x);
            }
        }
    }
}

TEST(ShippedFiles, BothLanguagesHaveTheSameKeysAndTheirLettersSurvive) {
    EXPECT_EQ(keys_of("English.lng"), keys_of("Deutsch.lng"));

    const test::TestDevice device(test::smartphone, shipped);
    vestor::Properties properties;
    ASSERT_TRUE(properties.load_translation(u"%app_path%/Deutsch.lng"));
    // `ö` and `ß` lie outside ASCII, so this fails if the file is decoded wrongly.
    EXPECT_EQ(properties.translate(u"FontSize"), u"Schriftgröße");
}

TEST(ShippedFiles, LettersAreOnTheKeysOfTheirBaseLetters) {
    const test::TestDevice device(test::smartphone, shipped);
    const Keyboard latin(u"%app_path%/keyboards/Latin.xml");
    const Keyboard cyrillic(u"%app_path%/keyboards/Cyrillic.xml");

    for (const Keyboard* layout : {&latin, &cyrillic}) {
        // The space shares key 0 with the digit 0, and each digit stands on its own key.
        EXPECT_EQ(digits_for(*layout, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789"),
                  u"2223334445556667777888999900123456789");
        EXPECT_EQ(digits_for(*layout, u"ÄÇÉĐĞİŁÑØŐŘŞȘßŤÜÝŸŽ"), u"2233445666777788999");
        // `×` lies among the accented capitals in Unicode but is no letter, so a range drawn too
        // wide would give it a digit.
        EXPECT_EQ(digits_for(*layout, u"ẶỄỊƠỢƯỰỸ×"), u"23466889?");
    }
    // Mostly the first and last letters of each key, such as А and Г on 2 or Д and З on 3, where a
    // range that is off by one shows.
    EXPECT_EQ(digits_for(cyrillic, u"АГДЁЗИЇЛМПРУФЧШЫЬЯ"), u"223334445566778899");
    EXPECT_EQ(digits_for(cyrillic, u"ӘҒЀҖЍҚҢӨҮҰҪҺҶӸӬ"), u"223344556667789");
}

}  // namespace
