#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/kerno/point.h"
#include "toolkit/graphics/color.h"
#include "toolkit/graphics/cursor.h"
#include "toolkit/graphics/font.h"
#include "toolkit/graphics/picture.h"
#include "toolkit/skin/control_entry.h"

namespace kerno {
class StringTranslator;
}

namespace vestor {

class PropertiesImpl;

/// The loaded skin and the loaded language. For the UI thread only.
///
/// A property is addressed by form, control and key. With an empty form name, `control` names a
/// kind; with both empty, every lookup gives its fallback. A missing key gives the fallback too,
/// which is neither scaled nor translated. A missing form, control or kind ends the program, and
/// so does any lookup while the skin is invalid.
class Properties {
public:
    using Name = std::u16string_view;

    Properties();
    ~Properties();
    Properties(const Properties&) = delete;
    Properties& operator=(const Properties&) = delete;

    /// Whether the file's header bears that name and suits this device and screen.
    static bool check_version(std::u16string_view path, Name wanted_name, kerno::Point screen_size);

    /// Installs the skin, even an invalid one, and refreshes the forms.
    void load_skin(std::u16string_view path, kerno::Point screen_size);
    /// False, with the present language kept, when the file cannot be opened.
    bool load_translation(std::u16string_view path);
    /// Makes every form that uses this object read its properties again.
    void refresh_skin();

    /// These never end the program, so a skin can be tried before any form depends on it.
    bool is_valid() const;
    bool has_form(Name form) const;
    bool has_control(Name form, Name control) const;
    bool has_kind(Name kind) const;

    int get_int(Name form, Name control, Name key, int fallback) const;
    int get_int_scaled(Name form, Name control, Name key, int fallback) const;
    /// Scaled.
    kerno::Point get_point(Name form, Name control, Name key, kerno::Point fallback) const;
    Color get_color(Name form, Name control, Name key, Color fallback) const;
    /// Translated.
    std::u16string get_string(Name form, Name control, Name key,
                              std::u16string_view fallback) const;
    Cursor get_cursor(Name form, Name control, Name key, const Cursor& fallback) const;
    Picture get_picture(Name form, Name control, Name key, const Picture& fallback) const;
    Font get_font(Name form, Name control, Name key, const Font& fallback) const;

    int get_form_int(Name form, Name key, int fallback) const;
    kerno::Point get_form_point(Name form, Name key, kerno::Point fallback) const;
    Picture get_form_picture(Name form, Name key, const Picture& fallback) const;

    /// The controls that a form lists, in the order of their creation.
    int get_control_count(Name form) const;
    ControlEntry get_control_entry(Name form, int index) const;

    /// The language's text for `key`, or else the key itself.
    std::u16string translate(Name key) const;
    std::u16string translate(Name key, std::u16string_view fallback) const;

private:
    std::unique_ptr<PropertiesImpl> skin_;
    std::unique_ptr<kerno::StringTranslator> language_;
};

}  // namespace vestor
