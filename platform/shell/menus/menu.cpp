/*
 * Strips the mnemonic markers from menu captions, so "&Open" becomes "Open".
 */
#include "platform/shell/menus/menu.h"

namespace platform {

std::u16string without_mnemonic(std::u16string_view caption) {
    std::u16string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // A doubled ampersand yields one; one before a space or at the end stays.
        if (caption[i] == u'&' && i + 1 < caption.size() && caption[i + 1] != u' ') {
            ++i;
        }
        plain += caption[i];
    }
    return plain;
}

}  // namespace platform
