/*
 * Loads, repairs, saves and announces the person's choices. `load()` runs inside the document's
 * constructor, so it uses the static searches of `Document` rather than its members. A setter
 * changes its field, writes the whole file and sends a notice with one flag set.
 * `for_each_field()` is the single list of stored fields, shared by loading and saving.
 */
#include "app/model/settings.h"

#include <algorithm>

#include "app/model/document.h"
#include "foundation/os/fatal_error.h"
#include "foundation/os/path.h"
#include "foundation/os/xml_node.h"

namespace {

constexpr std::u16string_view file_path = u"%app_path%/settings.ini";
constexpr std::u16string_view root_name = u"DATA";

/// In the order in which they are cycled through.
constexpr std::array<std::u16string_view, 4> panels = {u"None", u"Smartphone", u"T", u"Boxes"};

bool is_one_of(std::u16string_view name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

// Keeps `path` if it is among the installed ones, else takes the first of them. An empty list ends
// the program, so `front()` below has an element.
void keep_installed(std::u16string& path, const std::vector<std::u16string>& installed,
                    std::u16string_view complaint) {
    if (installed.empty()) {
        os::fatal_error(u"Settings::load()", complaint);
    }
    // Both sides are expanded before they are compared, so a stored path that begins with
    // "%app_path%" matches the same file given in full.
    if (std::ranges::find(installed, os::expanded_path(path), os::expanded_path) ==
        installed.end()) {
        path = installed.front();
    }
}

/// `wanted` if a layout has that name, else the last name there is.
std::u16string known_layout(const std::u16string& wanted, const std::vector<Keyboard>& layouts,
                            bool by_default) {
    // With layouts "Latin" and "Greek", a wanted "Thai" gives "Greek". The result is empty if no
    // layout has a name for this keypad.
    std::u16string last;
    for (const Keyboard& layout : layouts) {
        if (const std::u16string& name = layout.name(by_default); !name.empty()) {
            last = name;
            if (name == wanted) {
                break;
            }
        }
    }
    return last;
}

}  // namespace

Settings::Settings(Document& owner) : owner_(owner) { load(); }

void Settings::cycle_panel() {
    // From "Boxes", at index 3, `next` is 4 and the remainder 0 leads back to "None".
    const auto next = std::ranges::find(panels, panel) - panels.begin() + 1;
    panel = panels[next % panels.size()];
    save_and_notify({.panel = true});
}

void Settings::toggle_name_order() {
    sort_first_last = !sort_first_last;
    save();
    // The names must be rebuilt before the notice, because the panels refilter from the contacts
    // as soon as they receive it.
    owner_.contacts.rebuild_names(sort_first_last);
    owner_.notify({.sort_order = true});
}

void Settings::set_default_panel_type(std::u16string_view name) {
    default_panel_type = name;
    save_and_notify({.panel = true});
}

void Settings::set_smartphone_panel_type(std::u16string_view name) {
    smartphone_panel_type = name;
    save_and_notify({.panel = true});
}

void Settings::toggle_font_bold() {
    font_bold = !font_bold;
    save_and_notify({.font = true});
}

void Settings::set_font_size(std::u16string_view name) {
    if (is_one_of(name, font_sizes)) {
        font_size = name;
        save_and_notify({.font = true});
    }
}

void Settings::set_skin(std::u16string_view path) {
    skin = path;
    owner_.notify({.skin = true});
    save();
}

void Settings::set_language(std::u16string_view path) {
    language = path;
    save_and_notify({.language = true});
}

// A field added here is both loaded and saved. `visit` must accept strings as well as booleans.
void Settings::for_each_field(auto visit) {
    visit(u"skin", skin);
    visit(u"language", language);
    visit(u"smartphone_panel_type", smartphone_panel_type);
    visit(u"default_panel_type", default_panel_type);
    visit(u"panel", panel);
    visit(u"font_size", font_size);
    visit(u"font_bold", font_bold);
    visit(u"sort_first_last", sort_first_last);
}

void Settings::load() {
    const os::XmlNode data = os::XmlNode::load(file_path).child(root_name);
    for_each_field([&](std::u16string_view name, auto& field) { data.get_attribute(name, field); });

    keep_installed(skin, Document::installed_skins(), u"no skin found");
    keep_installed(language, Document::installed_languages(), u"no language found");
    if (!is_one_of(panel, panels)) {
        panel = u"None";
    }
    if (!is_one_of(font_size, font_sizes)) {
        font_size = u"FontNormal";
    }
    // Read separately from the document's own `keyboards`, which is declared after `settings` and
    // so is not yet constructed here.
    const std::vector<Keyboard> layouts = Document::list_keyboards();
    default_panel_type = known_layout(default_panel_type, layouts, true);
    smartphone_panel_type = known_layout(smartphone_panel_type, layouts, false);
}

void Settings::save() {
    const os::XmlNode file = os::XmlNode::create_document();
    const os::XmlNode data = file.append_child(root_name);
    for_each_field([&](std::u16string_view name, auto& field) { data.set_attribute(name, field); });
    file.save(file_path);
}

void Settings::save_and_notify(const Hint& hint) {
    save();
    owner_.notify(hint);
}
