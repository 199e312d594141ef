/*
 * Turns a skin's alignment texts into enum values by table lookup.
 */
#include "toolkit/controls/alignment_names.h"

#include "toolkit/controls/name_table.h"

namespace vestor {

HAlignment parse_h_alignment(std::u16string_view name) {
    constexpr NameTable<HAlignment, HAlignment::Right> names{{u"LEFT", u"CENTER", u"RIGHT"}};
    return names.find(name).value_or(HAlignment::Center);
}

VAlignment parse_v_alignment(std::u16string_view name) {
    constexpr NameTable<VAlignment, VAlignment::Bottom> names{{u"TOP", u"VCENTER", u"BOTTOM"}};
    // `CENTER` is not in this table, yet it still ends up centred through the fallback.
    return names.find(name).value_or(VAlignment::Center);
}

}  // namespace vestor
