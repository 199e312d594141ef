/*
 * Switches the log through the registry and reads its file back as UTF-8.
 */
#include "tests/support/log_capture.h"

#include "foundation/os/file.h"
#include "foundation/os/log.h"
#include "platform/api/registry.h"
#include "platform/kernel/utf.h"

namespace test {

void turn_log(bool on) {
    const DWORD value = on ? 1 : 0;
    HKEY key{};
    RegCreateKeyExW(HKEY_CURRENT_USER, u"Software\\Orva", KEY_ALL_ACCESS, key);
    RegSetValueExW(UniqueKey(key).get(), u"Log", REG_DWORD, &value, sizeof value);
    os::log();
}

std::string logged_text() {
    os::File file(u"%app_full_name%.txt", os::File::Mode::Read);
    // The file's size is in bytes and the text is UTF-16, so the string has half as many units.
    std::u16string text(file.size() / sizeof(char16_t), u'\0');
    file.read(text.data(), file.size());
    return platform::to_utf8(text.erase(0, 1));  // Without the byte-order mark.
}

std::string log_of(const std::function<void()>& action) {
    turn_log(true);
    action();
    // The switch goes off before the file is read, so the result covers the action alone.
    turn_log(false);
    return logged_text();
}

}  // namespace test
