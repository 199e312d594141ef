#include "toolkit/skin/properties.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/kerno/stopwatch.h"
#include "foundation/kerno/string_translator.h"
#include "foundation/os/log.h"
#include "toolkit/forms/form.h"
#include "toolkit/skin/properties_impl.h"
#include "toolkit/skin/skin_file.h"

namespace vestor {

Properties::Properties()
    : skin_(std::make_unique<PropertiesImpl>()),
      language_(std::make_unique<kerno::StringTranslator>()) {}

Properties::~Properties() = default;

bool Properties::check_version(std::u16string_view path, Name wanted_name,
                               kerno::Point screen_size) {
    const std::optional<SkinHeader> header = read_skin_header(path);
    return header && skin_fits_screen(*header, wanted_name, screen_size);
}

void Properties::load_skin(std::u16string_view path, kerno::Point screen_size) {
    skin_ = std::make_unique<PropertiesImpl>(path, screen_size);
    refresh_skin();
}

bool Properties::load_translation(std::u16string_view path) {
    auto language = std::make_unique<kerno::StringTranslator>();
    if (!language->load(path)) {
        return false;
    }
    language_ = std::move(language);
    refresh_skin();
    return true;
}

void Properties::refresh_skin() {
    const kerno::Stopwatch stopwatch;
    os::log() << "Properties::refresh_skin() " << skin_->path() << "\n";
    skin_->counters() = {};

    // By index, because a form may open or close others while it refreshes.
    for (std::size_t i = 0; i < Form::live_forms().size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (Form& form = *Form::live_forms()[i]; &form.get_properties() == this) {
            form.refresh_skin();
        }
    }

    const PropertiesImpl::Counters& counters = skin_->counters();
    os::log() << "elapsed=" << stopwatch.elapsed() << "\n"
              << "CompareCounter=" << counters.comparisons << "\n"
              << "PropertyCounter=" << counters.lookups << "\n"
              << "FoundPropertyCounter=" << counters.found << "\n";
}

bool Properties::is_valid() const { return skin_->is_valid(); }

bool Properties::has_form(Name form) const { return skin_->select_form(form) != SectionNode::None; }

bool Properties::has_control(Name form, Name control) const {
    return skin_->select_control(form, control) != SectionNode::None;
}

bool Properties::has_kind(Name kind) const { return skin_->select_kind(kind) != SectionNode::None; }

int Properties::get_int(Name form, Name control, Name key, int fallback) const {
    return skin_->read_integer(skin_->find_section(form, control), key).value_or(fallback);
}

int Properties::get_int_scaled(Name form, Name control, Name key, int fallback) const {
    const std::optional<int> value = skin_->read_integer(skin_->find_section(form, control), key);
    if (!value) {
        return fallback;
    }
    using Limits = std::numeric_limits<int>;
    const std::int64_t scaled = std::int64_t{*value} * skin_->scale();
    return static_cast<int>(std::clamp<std::int64_t>(scaled, Limits::min(), Limits::max()));
}

kerno::Point Properties::get_point(Name form, Name control, Name key, kerno::Point fallback) const {
    return skin_->read_point(skin_->find_section(form, control), key).value_or(fallback);
}

Color Properties::get_color(Name form, Name control, Name key, Color fallback) const {
    return skin_->read_color(skin_->find_section(form, control), key).value_or(fallback);
}

std::u16string Properties::get_string(Name form, Name control, Name key,
                                      std::u16string_view fallback) const {
    const auto text = skin_->read_string(skin_->find_section(form, control), key);
    return text ? translate(*text) : std::u16string(fallback);
}

Cursor Properties::get_cursor(Name form, Name control, Name key, const Cursor& fallback) const {
    const auto name = skin_->read_string(skin_->find_section(form, control), key);
    Cursor cursor;
    return name && cursor.parse(*name) ? cursor : fallback;
}

Picture Properties::get_picture(Name form, Name control, Name key, const Picture& fallback) const {
    return skin_->read_picture(skin_->find_section(form, control), key).value_or(fallback);
}

Font Properties::get_font(Name form, Name control, Name key, const Font& fallback) const {
    return skin_->read_font(skin_->find_section(form, control), key).value_or(fallback);
}

int Properties::get_form_int(Name form, Name key, int fallback) const {
    return skin_->read_integer(skin_->find_form(form), key).value_or(fallback);
}

kerno::Point Properties::get_form_point(Name form, Name key, kerno::Point fallback) const {
    return skin_->read_point(skin_->find_form(form), key).value_or(fallback);
}

Picture Properties::get_form_picture(Name form, Name key, const Picture& fallback) const {
    return skin_->read_picture(skin_->find_form(form), key).value_or(fallback);
}

int Properties::get_control_count(Name form) const { return skin_->control_count(form); }

ControlEntry Properties::get_control_entry(Name form, int index) const {
    return skin_->control_entry(form, index);
}

std::u16string Properties::translate(Name key) const { return translate(key, key); }

std::u16string Properties::translate(Name key, std::u16string_view fallback) const {
    return language_->translate(key, fallback);
}

}  // namespace vestor
