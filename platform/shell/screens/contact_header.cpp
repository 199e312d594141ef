/*
 * Prepares a contact's header once and paints it at any height. The constructor derives the
 * initials, the colour, the wrapped name and the boxes, so changed fields need a new header. Boxes
 * are relative to the header's top left corner, and paint() moves them down by `top`, which is
 * negative once the page has scrolled. The screen decides between two arrangements, avatar above
 * the text or beside it, and the helpers here all follow that choice.
 */
#include "platform/shell/screens/contact_header.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "platform/api/characters.h"
#include "platform/graphics/rect.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

constexpr int max_name_lines = 2;

bool is_stacked() { return has_tall_work_area(); }
int margin() { return dp(12); }
int avatar_size() { return is_stacked() ? dp(52) : dp(40); }
// Beside the avatar the text starts at 12 + 40 + 10 = 62 dp, which leaves 166 of 240 dp for it.
// Stacked, it starts at 12 and gets 216.
int text_left() { return is_stacked() ? margin() : margin() + avatar_size() + dp(10); }
int text_width() { return screen_profile().width - text_left() - margin(); }
Align alignment() { return is_stacked() ? Align::Center : Align::Left; }

bool has_name(const ContactFields& fields) {
    return !fields.first_name.empty() || !fields.last_name.empty();
}

/// The first letter or digit, if there is one.
std::u16string initial_of(std::u16string_view name) {
    // Walking through UTF-8 by whole characters keeps a letter outside the basic plane in one
    // piece, where UTF-16 units would split it. Signs are passed over: "(Bob)" gives "B".
    const std::string utf8 = to_utf8(name);
    for (const char* next = utf8.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        if (g_unichar_isalnum(g_utf8_get_char(next))) {
            return to_utf16({next, g_utf8_next_char(next)});
        }
    }
    return {};
}

std::u16string initials_of(const ContactFields& fields) {
    // Two Arabic letters would otherwise join into a word.
    constexpr char16_t non_joiner = u'\u200C';
    // The company counts only if both names are empty, and then gives a single letter. A contact
    // with just a last name gets that one initial. The result is empty when no letter or digit is
    // found, and the avatar then shows a symbol.
    std::u16string initials = initial_of(has_name(fields) ? fields.first_name : fields.company);
    if (const std::u16string second = initial_of(fields.last_name); !second.empty()) {
        initials += non_joiner + second;
    }
    CharUpperBuffW(initials);
    return initials;
}

/// A name always gets the same colour.
Pixel avatar_color(std::u16string_view name) {
    constexpr std::array<Pixel, 6> palette{colors::accent, 0xFF7A5AE0, 0xFF0F8F9E,
                                           0xFFD9692B,     0xFFC9468A, 0xFF4C63B6};
    // Adds up the UTF-16 units and takes the remainder: "Al" is 65 + 108 = 173, and 173 % 6 picks
    // entry 5, the last. Changing the number of colours would give most names another one.
    return palette[std::accumulate(name.begin(), name.end(), std::size_t{0}) % palette.size()];
}

}  // namespace

std::u16string heading_of(const ContactFields& fields) {
    if (!has_name(fields)) {
        return fields.company.empty() ? u"No name" : fields.company;
    }
    // The space goes in only between two names, so a single one has none at its edge.
    const bool has_both = !fields.first_name.empty() && !fields.last_name.empty();
    return fields.first_name + (has_both ? u" " : u"") + fields.last_name;
}

// The colour comes from the heading, so a contact without a name is coloured by its company. The
// name is wrapped here because the boxes below depend on its height.
ContactHeader::ContactHeader(const ContactFields& fields)
    : initials_(initials_of(fields)),
      avatar_color_(avatar_color(heading_of(fields))),
      name_(TextLayout::wrapped(heading_of(fields), is_stacked() ? fonts::headline : fonts::title,
                                text_width(), max_name_lines, alignment())),
      company_(has_name(fields) ? fields.company : u"") {
    // `company_` is also empty when the company already serves as the heading, so it isn't shown
    // twice.
    const int company_height = company_.empty() ? 0 : dp(16);
    const int text_height = name_.height() + company_height;
    const int size = avatar_size();
    const int padding = is_stacked() ? margin() : dp(8);
    // Stacked, the avatar runs from 12 to 64 dp and the text starts at 70. Beside each other, the
    // taller one sets the height and both are centred in it: 36 dp of text next to a 40 dp avatar
    // make a header of 56, with the avatar at 8 and the text at 10.
    int text_top = 0;
    if (is_stacked()) {
        avatar_ = rect_at({(screen_profile().width - size) / 2, padding}, size, size);
        text_top = avatar_.bottom + dp(6);
        height_ = text_top + text_height + padding;
    } else {
        height_ = std::max(size, text_height) + 2 * padding;
        avatar_ = rect_at({margin(), (height_ - size) / 2}, size, size);
        text_top = (height_ - text_height) / 2;
    }
    name_box_ = rect_at({text_left(), text_top}, text_width(), name_.height());
    company_box_ = rect_at({text_left(), name_box_.bottom}, text_width(), company_height);
}

void ContactHeader::paint(Painter& painter, int top) const {
    const POINT origin{0, top};
    const RECT band = rect_at(origin, screen_profile().width, height_);
    painter.fill(band, colors::sunken);
    // The line takes the last pixel row of the band, so it is part of height().
    painter.fill({0, band.bottom - 1, band.right, band.bottom}, colors::hairline);
    paint_avatar(painter, moved(avatar_, origin));
    painter.text(name_, moved(name_box_, origin), colors::text, alignment());
    painter.text(company_, fonts::caption, moved(company_box_, origin), colors::secondary_text,
                 alignment());
}

void ContactHeader::paint_avatar(Painter& painter, const RECT& square) const {
    painter.circle(square, avatar_color_);
    if (initials_.empty()) {
        // Multiplying before dividing keeps the integer result from becoming zero: 40 * 3 / 5 is
        // 24.
        painter.glyph(Glyph::Person, centered_square(square, avatar_size() * 3 / 5),
                      colors::surface);
    } else {
        painter.text(initials_, is_stacked() ? fonts::headline : fonts::title, square,
                     colors::surface, Align::Center);
    }
}

}  // namespace platform
