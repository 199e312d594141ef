/*
 * Fills the main menu from the current settings and the installed files, setting each check mark
 * by comparing an entry with the setting it stands for. The command strings are the contract with
 * `MainForm::on_command`: it compares some whole and recognises others by a prefix, taking the
 * rest as the chosen name. Choices among files or layouts are left out when there are fewer than
 * two.
 */
#include "app/main_menu.h"

#include "app/model/document.h"
#include "foundation/kerno/text.h"
#include "foundation/os/path.h"

using vestor::MenuEntry;
using vestor::Properties;

namespace {

void add_name_order(MenuEntry& menu, const Properties& texts) {
    const bool first_last = document().settings.sort_first_last;
    // The parent entry has a working command as well: it toggles the order, just like the
    // unchecked entry below it.
    MenuEntry& orders = menu.append({command::sort, texts.translate(u"SortType")});
    for (const auto order : {command::first_name_first, command::last_name_first}) {
        // With last names leading, `first_last` is false: the first entry compares false with true
        // and stays unchecked, the second false with false and is checked.
        orders.append({order, texts.translate(order)}).checked =
            first_last == (order == command::first_name_first);
    }
}

void add_layouts(MenuEntry& menu, const Properties& texts) {
    const Settings& settings = document().settings;
    const bool by_default = settings.panel == u"T";
    // Only the panels "T" and "Smartphone" have layouts to choose, and a single keyboard offers no
    // choice.
    if ((!by_default && settings.panel != u"Smartphone") || document().keyboards.size() <= 1) {
        return;
    }
    const auto& chosen = by_default ? settings.default_panel_type : settings.smartphone_panel_type;
    MenuEntry& layouts = menu.append({u"SearchPanel", texts.translate(u"SearchPanel")});
    for (const Keyboard& layout : document().keyboards) {
        // A keyboard without a name for the active kind of panel is not offered there.
        if (const std::u16string& name = layout.name(by_default); !name.empty()) {
            layouts.append({kerno::concat(command::layout_prefix, name), name}).checked =
                name == chosen;
        }
    }
}

void add_fonts(MenuEntry& menu, const Properties& texts) {
    const Settings& settings = document().settings;
    menu.append({command::bold, texts.translate(u"Bold")}).checked = settings.font_bold;
    MenuEntry& sizes = menu.append({u"MenuFontSize", texts.translate(u"FontSize")});
    for (const std::u16string_view size : Settings::font_sizes) {
        // No prefix is added here, so each size in `font_sizes` must itself begin with the font
        // prefix for `on_command` to recognise it.
        sizes.append({size, texts.translate(size)}).checked = size == settings.font_size;
    }
}

/// A submenu of files by their titles, unless there is nothing to choose from.
void add_files(MenuEntry& menu, MenuEntry files, std::u16string_view prefix,
               const std::vector<std::u16string>& paths, std::u16string_view chosen) {
    if (paths.size() <= 1) {
        return;
    }
    for (const std::u16string& path : paths) {
        const std::u16string title = os::path_title(path);
        // The command carries only the title, and the form later looks up the first installed path
        // with that title. The check mark therefore compares titles too, not paths.
        files.append({kerno::concat(prefix, title), title}).checked =
            title == os::path_title(chosen);
    }
    // Appended only once it is filled, so a list with nothing to choose leaves no empty submenu
    // behind.
    menu.append(std::move(files));
}

}  // namespace

void fill_main_menu(MenuEntry& menu, const Properties& texts) {
    const Settings& settings = document().settings;

    menu.append({command::new_contact, texts.translate(u"NewContact")});
    menu.add_separator();

    add_name_order(menu, texts);
    add_layouts(menu, texts);
    // The name order is always added, so this separator has an entry above it even when the
    // layouts are left out.
    menu.add_separator();

    add_fonts(menu, texts);
    menu.add_separator();

    add_files(menu, {u"MenuSkin", texts.translate(u"Skin")}, command::skin_prefix,
              Document::installed_skins(), settings.skin);
    add_files(menu, {u"MenuLanguage", texts.translate(u"Language")}, command::language_prefix,
              Document::installed_languages(), settings.language);
    menu.append({command::about, texts.translate(u"About")});
    menu.add_separator();

    menu.append({command::exit, texts.translate(u"Exit")});
}
