/*
 * Decides whether a skin can carry the main form before that form exists, by walking the sections
 * and controls it would read and stopping at the first that does not fit. The check reads the
 * properties object that loading a skin fills, so it must follow the load. The walk starts at the
 * Main form, and each FormTemplate leads it to a further form. At start-up the installed skins go
 * through this in turn until one passes, and that one is written back to the settings.
 */
#include "app/usable_skin.h"

#include <algorithm>
#include <initializer_list>

#include "app/main_menu.h"
#include "app/model/document.h"
#include "foundation/os/path.h"
#include "toolkit/controls/auto_control.h"
#include "toolkit/controls/button_action.h"
#include "toolkit/forms/platform_facts.h"

namespace {

using Name = std::u16string_view;
using Names = std::vector<Name>;

/// Panels within panels multiply, so a tiny skin could ask for more controls than memory holds.
constexpr int max_listed_controls = 1000;

/// Empty when there is no such section.
std::u16string text_of(const vestor::Properties& skin, Name form, Name control, Name key) {
    // With an empty `form`, `control` names a kind. The two cases need different existence checks,
    // though the read is the same.
    const bool is_there = form.empty() ? skin.has_kind(control) : skin.has_control(form, control);
    return is_there ? skin.get_string(form, control, key, {}) : u"";
}

std::u16string template_of(const vestor::Properties& skin, Name form, Name panel) {
    return text_of(skin, form, panel, u"FormTemplate");
}

/// Goes through a skin as building the main form would.
class Rehearsal {
public:
    explicit Rehearsal(const vestor::Properties& skin) : skin_(skin) {}

    bool main_form() {
        constexpr Name main = u"Main";
        const std::u16string result = template_of(skin_, main, u"Result");
        Names keys = {u"chk0", u"chk1", u"chk2", u"chk3", u"chk4", u"chk5",
                      u"chk6", u"chk7", u"chk8", u"chk9", u"chkC", u"chkPlus"};
        Names t_keys = keys;
        t_keys.emplace_back(u"chkEnter");

        // The order matters only for speed, as the chain stops at the first failure. A Result
        // without a template fails, since Tools and Contacts are required of it, while a
        // FilterNone without one passes.
        return form(main,
                    {u"MainMenu", u"Result", u"FilterNone", u"FilterBoxes", u"FilterSmartphone",
                     u"FilterT"},
                    {command::panel, command::menu}) &&
               form(result, {u"Tools", u"Contacts"}) && panel(result, u"Contacts") &&
               panel(result, u"Tools",
                     {u"btnCall", u"btnErase", u"frmStatus", u"frmStatusSelected"}) &&
               panel(main, u"FilterNone") &&
               panel(main, u"FilterBoxes",
                     {u"Letter0", u"Letter1", u"Letter2", u"Letter3", u"Letter4"}) &&
               keypad(template_of(skin_, main, u"FilterSmartphone"), keys) &&
               keypad(template_of(skin_, main, u"FilterT"), t_keys);
    }

    // Empty names pass, because `scroll_bar_kinds` puts one in the set for a key that has no text.
    bool kinds(const SkinKinds& names) {
        return std::ranges::all_of(names, [this](Name kind) {
            return kind.empty() || (skin_.has_kind(kind) && panel({}, kind));
        });
    }

private:
    /// The code adds controls of its own to the listed ones: `made` read a section, `bare` do not.
    bool form(Name name, const Names& made, const Names& bare = {}) {
        if (name.empty()) {
            return made.empty();
        }
        // Seeding the set with the bare ids makes a listed control that repeats one of them count
        // as a duplicate. The bare ids themselves need no section.
        std::set<std::u16string> ids(bare.begin(), bare.end());
        const auto add = [&](Name id) {
            return skin_.has_control(name, id) && ids.emplace(id).second;
        };
        if (!skin_.has_form(name) || !std::ranges::all_of(made, add)) {
            return false;
        }
        for (int index = 0, count = skin_.get_control_count(name); index < count; ++index) {
            const auto [id, kind] = skin_.get_control_entry(name, index);
            // The count is raised before the walk goes into a panel. A panel whose template lists
            // that same panel therefore ends at the 1001st control instead of recursing without
            // end.
            if (++listed_controls_ > max_listed_controls ||
                (vestor::is_auto_kind(kind) && !add(id)) ||
                (kind == vestor::auto_panel_kind && !panel(name, id))) {
                return false;
            }
        }
        return true;
    }

    bool panel(Name parent, Name id, const Names& made = {}) {
        return form(template_of(skin_, parent, id), made);
    }

    bool keypad(Name name, const Names& keys) {
        return form(name, keys) && std::ranges::all_of(keys, [&](Name id) {
                   // `form` has already shown that each key has a section. An action name that is
                   // not in the table passes; a known one must suit a check box.
                   const auto action =
                       vestor::button_action_names.find(text_of(skin_, name, id, u"Action"));
                   return !action || vestor::suits_check_box(*action);
               });
    }

    const vestor::Properties& skin_;
    // Runs on through nested forms and from `main_form` into `kinds`, so the limit holds for the
    // whole rehearsal.
    int listed_controls_ = 0;
};

}  // namespace

SkinKinds scroll_bar_kinds(const vestor::Properties& skin) {
    const std::u16string result = template_of(skin, u"Main", u"Result");
    SkinKinds kinds;
    for (const Name bar_key : {u"KindScroll", u"KindHScroll"}) {
        const std::u16string bar = text_of(skin, result, u"Contacts", bar_key);
        kinds.insert(bar);
        // Each of the two bars gives its own kind and four parts, so at most ten names, fewer
        // where they share some.
        for (const Name part_key : {u"KindMin", u"KindMax", u"KindSpace", u"KindTrack"}) {
            kinds.insert(text_of(skin, {}, bar, part_key));
        }
    }
    return kinds;
}

bool try_skin(vestor::Properties& properties, std::u16string_view path, SkinKinds kinds_in_use) {
    properties.load_skin(path, vestor::get_screen_size());
    // Must come after the load, so that the new skin's kinds join those still in use from the old
    // one. The skin stays loaded even when the result is false.
    kinds_in_use.merge(scroll_bar_kinds(properties));
    Rehearsal rehearsal(properties);
    return rehearsal.main_form() && rehearsal.kinds(kinds_in_use);
}

void load_usable_skin(vestor::Properties& properties, Settings& settings) {
    if (try_skin(properties, settings.skin)) {
        return;
    }
    std::vector<std::u16string> skins = Document::installed_skins();
    const auto failed = std::ranges::find_if(
        skins, [&](const std::u16string& path) { return os::path_equal(path, settings.skin); });
    // With skins A, B, C, D and B failed, the order becomes C, D, A, B. If the failed one is not
    // installed, the order stays as it was.
    std::rotate(skins.begin(), failed == skins.end() ? failed : failed + 1, skins.end());

    // The one that failed comes last, so it is what stays loaded when all fail.
    for (const std::u16string& path : skins) {
        if (try_skin(properties, path)) {
            settings.skin = path;
            return;
        }
    }
}
