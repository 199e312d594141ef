/*
 * Routes menu commands, input and document notices between the settings, the result panel and the
 * filter panels. Most commands only change a setting; the form adapts its own panel, skin or
 * language in `update`, when a hint arrives. `active_` decides where input goes and how the height
 * is divided, and a null there closes the way to the panels. A new skin or language is first
 * loaded into trial properties, and the setting changes only if that succeeds.
 */
#include "app/main_form.h"

#include <algorithm>
#include <optional>

#include "app/dialogs/form_about.h"
#include "app/main_menu.h"
#include "foundation/os/path.h"

using vestor::Key;

namespace {

/// The first installed file with that title, unless the present file has it too.
std::optional<std::u16string> other_file(std::u16string_view title, std::u16string_view present,
                                         const std::vector<std::u16string>& installed) {
    const auto found = std::ranges::find(installed, title, os::path_title);
    // Choosing the file already in use counts as no change, so the callers neither load it nor
    // show a message.
    if (found == installed.end() || title == os::path_title(present)) {
        return std::nullopt;
    }
    return *found;
}

}  // namespace

MainForm::MainForm(vestor::Properties& properties)
    : Form(nullptr, properties, u"Main"),
      main_menu_(*this, u"MainMenu", vestor::CreationMode::FromForm),
      left_soft_key_(*this, command::panel, properties.translate(u"Panel"), 0, u"#smartphone_ok#"),
      right_soft_key_(*this, command::menu, properties.translate(u"Menu"), 1,
                      u"#smartphone_menu#") {
    // Has to come last, because it makes a panel active and all the panels must exist by then.
    select_panel();
}

MainForm::~MainForm() {
    // Cleared while the members still exist, so that input or resizing during their destruction
    // stays away from them.
    active_ = nullptr;
    // The filter panels are declared after the result panel and so are destroyed before it; it
    // must let go of its source first.
    result_.set_contact_source(nullptr);
}

void MainForm::on_command(std::u16string_view name) {
    Settings& settings = document().settings;
    // Only the order not in force may toggle. With first names leading, the command for last names
    // first switches, and choosing the checked entry changes nothing.
    const auto other_order =
        settings.sort_first_last ? command::last_name_first : command::first_name_first;

    if (name == command::panel) {
        settings.cycle_panel();
    } else if (name == command::new_contact) {
        document().contacts.add_new();
    } else if (name == command::sort || name == other_order) {
        settings.toggle_name_order();
    } else if (name == command::bold) {
        settings.toggle_font_bold();
    } else if (name.starts_with(command::font_prefix)) {
        // The size keeps its prefix, because the command is itself the value of the setting. The
        // branches below cut theirs off to get a bare name or title.
        settings.set_font_size(name);
    } else if (name.starts_with(command::layout_prefix)) {
        choose_layout(name.substr(command::layout_prefix.size()));
    } else if (name.starts_with(command::skin_prefix)) {
        choose_skin(name.substr(command::skin_prefix.size()));
    } else if (name.starts_with(command::language_prefix)) {
        choose_language(name.substr(command::language_prefix.size()));
    } else if (name == command::about) {
        show_about(settings.language);
    } else if (name == command::exit) {
        close();
    }
}

void MainForm::on_fill_menu(vestor::MenuEntry& entry) {
    if (entry.command == command::menu) {
        fill_main_menu(entry, get_properties());
    }
}

bool MainForm::on_text(std::u16string_view text) {
    return active_ != nullptr && (active_->on_text(text) || Form::on_text(text));
}

bool MainForm::on_key_down(Key key) {
    // The order of the tests is the order of precedence: the first one to take the key ends the
    // search.
    return active_ != nullptr &&
           (active_->on_key_down(key) || result_.on_key_down(key) || Form::on_key_down(key));
}

bool MainForm::on_key_up(Key key) {
    return active_ != nullptr &&
           (active_->on_key_up(key) || result_.on_key_up(key) || Form::on_key_up(key));
}

void MainForm::set_rect(kerno::Point position, kerno::Point size) {
    Form::set_rect(position, size);
    // Without an active panel there is no height to divide. Otherwise the result panel gets what
    // the filter panel leaves: a form of 240 by 320 with a filter panel 80 high gives it 240 by
    // 240.
    if (active_ != nullptr) {
        result_.set_rect(position, {size.x, size.y - active_->get_size().y});
    }
}

void MainForm::update(const Hint& hint) {
    const Settings& settings = document().settings;
    // The flags are tested one by one, since a single hint can carry several.
    if (hint.panel) {
        select_panel();
    }
    if (hint.skin) {
        get_properties().load_skin(settings.skin, vestor::get_screen_size());
    }
    if (hint.language) {
        get_properties().load_translation(settings.language);
    }
}

void MainForm::select_panel() {
    const struct {
        std::u16string_view name;
        PanelFilter& panel;
    } filters[] = {{u"None", filter_none_},
                   {u"Boxes", filter_boxes_},
                   {u"Smartphone", filter_smartphone_},
                   {u"T", filter_t_}};

    result_.retype({});
    // A setting that names none of the four falls back to this panel, so `active_` is not null
    // from here on.
    active_ = &filter_none_;
    for (const auto& [name, panel] : filters) {
        if (name == document().settings.panel) {
            active_ = &panel;
        }
    }
    // Needs the final choice, so it cannot be merged into the loop above; exactly one panel ends
    // up visible.
    for (const auto& [name, panel] : filters) {
        panel.set_visible(&panel == active_);
    }
    result_.tools().set_visible(active_ != &filter_boxes_);
    result_.reset_selection();
    result_.set_contact_source(active_);
    active_->refilter();
    // The size is unchanged, but the result panel's share depends on the height of the panel just
    // chosen.
    set_rect({}, get_size());
}

void MainForm::choose_layout(std::u16string_view name) {
    // The two panels remember their layouts separately; with either of the others active the
    // command does nothing.
    if (active_ == &filter_t_) {
        document().settings.set_default_panel_type(name);
    } else if (active_ == &filter_smartphone_) {
        document().settings.set_smartphone_panel_type(name);
    }
}

void MainForm::choose_skin(std::u16string_view title) {
    Settings& settings = document().settings;
    const auto path = other_file(title, settings.skin, Document::installed_skins());
    if (!path) {
        return;
    }
    // While the trial lives its pictures stay cached, so they are decoded only once.
    if (vestor::Properties trial; can_take(trial, *path, settings.language)) {
        settings.set_skin(*path);
    } else {
        message_box(this, title,
                    get_properties().translate(u"SkinFailed", u"This skin could not be loaded."));
    }
}

void MainForm::choose_language(std::u16string_view title) {
    Settings& settings = document().settings;
    const auto path = other_file(title, settings.language, Document::installed_languages());
    if (!path) {
        return;
    }
    // A language translates the skin's names of forms and kinds too.
    if (vestor::Properties trial; can_take(trial, settings.skin, *path)) {
        settings.set_language(*path);
        // The keys received their captions as finished text when they were built, so a new
        // language has to be set on them by hand.
        left_soft_key_.set_caption(get_properties().translate(u"Panel"));
        right_soft_key_.set_caption(get_properties().translate(u"Menu"));
    } else {
        message_box(
            this, title,
            get_properties().translate(u"LanguageFailed", u"This language could not be loaded."));
    }
}

bool MainForm::can_take(vestor::Properties& trial, std::u16string_view skin,
                        std::u16string_view language) const {
    // The translation goes in before the skin is tried, because it affects the names under which
    // the skin's parts are found.
    trial.load_translation(language);
    return try_skin(trial, skin, scroll_bar_kinds_);
}

void MainForm::show_about(std::u16string_view language_path) {
    // The dialog gets properties of its own, which leaves the form's skin alone. They have to
    // outlive the dialog, and do so because `do_modal` runs within this scope.
    vestor::Properties properties;
    properties.load_skin(u"%app_path%/dialogs.skin", vestor::get_screen_size());
    properties.load_translation(language_path);
    dialogs::FormAbout(this, properties, u"About", u"Dexaro  v 2.0").do_modal();
}
