/*
 * Builds the model and searches for the skins, languages and keyboard layouts it can use. The
 * members are constructed in declaration order, so the settings load before `contacts` and
 * `keyboards` exist. The constructor body then orders the contacts' names by the loaded setting
 * and reads the layouts.
 */
#include "app/model/document.h"

#include "app/model/file_finder.h"
#include "app/model/skin_finder.h"
#include "toolkit/forms/platform_facts.h"

Document::Document() {
    contacts.rebuild_names(settings.sort_first_last);
    keyboards = list_keyboards();
}

std::vector<std::u16string> Document::installed_skins() {
    const SkinFinder finder(u"%app_path%/skins", u"Dexaro_2.0", vestor::get_screen_size(),
                            u"HKEY_LOCAL_MACHINE\\SOFTWARE\\Orva\\Dexaro2\\skins");
    std::vector<std::u16string> paths;
    paths.reserve(finder.entries.size());
    for (const SkinEntry& entry : finder.entries) {
        paths.push_back(entry.path);
    }
    return paths;
}

std::vector<std::u16string> Document::installed_languages() {
    return FileFinder(u"%app_path%", u"*.lng").paths;
}

// Static because `Settings::load()` calls it while the document is still being constructed. A
// layout with neither name is left out.
std::vector<Keyboard> Document::list_keyboards() {
    std::vector<Keyboard> layouts;
    for (const std::u16string& path : FileFinder(u"%app_path%/keyboards", u"*.xml").paths) {
        if (Keyboard layout(path); layout.is_valid()) {
            layouts.push_back(std::move(layout));
        }
    }
    return layouts;
}

const Keyboard* Document::find_keyboard(std::u16string_view name, bool by_default) const {
    for (const Keyboard& layout : keyboards) {
        if (layout.name(by_default) == name) {
            return &layout;
        }
    }
    return nullptr;
}
