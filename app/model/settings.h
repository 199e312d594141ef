#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/model/hint.h"

class Document;

/// The person's choices, kept in "%app_path%/settings.ini" as attributes named like the fields.
///
/// Read the fields; change them through the setters, which save the file and tell the views.
class Settings {
public:
    static constexpr std::array<std::u16string_view, 3> font_sizes = {u"FontSmall", u"FontNormal",
                                                                      u"FontLarge"};

    /// Loads the file and replaces what is unknown or no longer installed. Ends the program when no
    /// skin or no language is installed.
    explicit Settings(Document& owner);

    void cycle_panel();
    void toggle_name_order();
    void set_default_panel_type(std::u16string_view name);
    void set_smartphone_panel_type(std::u16string_view name);
    void toggle_font_bold();
    /// Ignores a name that is not one of `font_sizes`.
    void set_font_size(std::u16string_view name);
    /// Saves only after the views have taken the skin: one that ends the program is not kept.
    void set_skin(std::u16string_view path);
    void set_language(std::u16string_view path);

    std::u16string skin = u"%app_path%/skins/default/Default.skin";
    std::u16string language = u"%app_path%/English.lng";
    /// The layouts of the Smartphone keypad and of the T keypad.
    std::u16string smartphone_panel_type;
    std::u16string default_panel_type;
    /// "None", "Boxes", "T" or "Smartphone".
    std::u16string panel = u"None";
    std::u16string font_size = u"FontNormal";
    bool font_bold = false;
    bool sort_first_last = true;

private:
    void load();
    void save();
    void save_and_notify(const Hint& hint);
    void for_each_field(auto visit);

    Document& owner_;
};
