#include "app/usable_skin.h"

#include <algorithm>
#include <initializer_list>

#include "app/model/document.h"
#include "foundation/os/path.h"
#include "toolkit/forms/platform_facts.h"

namespace {

using Name = std::u16string_view;

/// A form of the skin, through which the parts that the main form builds are looked for.
class SkinForm {
public:
    SkinForm(const vestor::Properties& skin, Name name) : skin_(skin), name_(name) {}

    bool has(std::initializer_list<Name> controls) const {
        return std::ranges::all_of(controls,
                                   [this](Name id) { return skin_.has_control(name_, id); });
    }

    /// The panel's own form; one that has nothing when the panel is missing.
    SkinForm panel(Name id) const {
        return {skin_, has({id}) ? skin_.get_string(name_, id, u"FormTemplate", {}) : u""};
    }

    bool has_keypad() const {
        return has({u"chk0", u"chk1", u"chk2", u"chk3", u"chk4", u"chk5", u"chk6", u"chk7", u"chk8",
                    u"chk9", u"chkC", u"chkPlus"});
    }

    bool has_grid(Name id) const {
        return has({id}) && has_scroll_bar(skin_.get_string(name_, id, u"KindScroll", {})) &&
               has_scroll_bar(skin_.get_string(name_, id, u"KindHScroll", {}));
    }

private:
    bool knows_kind(Name kind) const { return kind.empty() || skin_.has_kind(kind); }

    bool has_scroll_bar(Name kind) const {
        constexpr Name parts[] = {u"KindMin", u"KindMax", u"KindSpace", u"KindTrack"};
        return knows_kind(kind) && std::ranges::all_of(parts, [&](Name part) {
                   return knows_kind(skin_.get_string({}, kind, part, {}));
               });
    }

    const vestor::Properties& skin_;
    std::u16string name_;
};

}  // namespace

bool try_skin(vestor::Properties& properties, std::u16string_view path) {
    properties.load_skin(path, vestor::get_screen_size());
    const SkinForm main(properties, u"Main");
    const SkinForm result = main.panel(u"Result");
    const SkinForm t_keypad = main.panel(u"FilterT");
    return main.has({u"MainMenu", u"FilterNone"}) && result.has_grid(u"Contacts") &&
           result.panel(u"Tools").has(
               {u"btnCall", u"btnErase", u"frmStatus", u"frmStatusSelected"}) &&
           main.panel(u"FilterBoxes")
               .has({u"Letter0", u"Letter1", u"Letter2", u"Letter3", u"Letter4"}) &&
           main.panel(u"FilterSmartphone").has_keypad() && t_keypad.has_keypad() &&
           t_keypad.has({u"chkEnter"});
}

void load_usable_skin(vestor::Properties& properties, Settings& settings) {
    if (try_skin(properties, settings.skin)) {
        return;
    }
    std::vector<std::u16string> skins = Document::installed_skins();
    const auto failed = std::ranges::find_if(
        skins, [&](const std::u16string& path) { return os::path_equal(path, settings.skin); });
    std::rotate(skins.begin(), failed == skins.end() ? failed : failed + 1, skins.end());

    // The one that failed comes last, so it is what stays loaded when all fail.
    for (const std::u16string& path : skins) {
        if (try_skin(properties, path)) {
            settings.skin = path;
            return;
        }
    }
}
