/*
 * Matches a name against a mask in one loop without recursion, comparing exact code units, so
 * ignoring case is up to the caller.
 */
#include "platform/kernel/names.h"

#include <optional>

namespace platform {

bool matches_mask(std::u16string_view name, std::u16string_view mask) {
    if (mask == u"*.*") {
        return true;
    }
    // On a mismatch only the latest star need take one more character.
    std::optional<std::u16string_view> mask_after_star;
    std::u16string_view name_after_star;
    while (!name.empty()) {
        if (mask.starts_with(u'*')) {
            mask.remove_prefix(1);
            mask_after_star = mask;
            name_after_star = name;
        } else if (mask.starts_with(u'?') || mask.starts_with(name.front())) {
            mask.remove_prefix(1);
            name.remove_prefix(1);
        } else if (mask_after_star) {
            // For "abac" and "*ac", 'b' fails against 'c'; the star then takes "a", later "b", and
            // "ac" matches.
            name_after_star.remove_prefix(1);
            mask = *mask_after_star;
            name = name_after_star;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run.
    return mask.find_first_not_of(u'*') == std::u16string_view::npos;
}

}  // namespace platform
