/*
 * Cuts a file into cards and a card into its properties. Both walks read property by property and
 * let a Nesting judge each one, so they agree on what belongs to a nested card. The results are
 * views or offsets into the caller's bytes, which must outlive the views.
 */
#include "platform/services/vcard/cards.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/services/vcard/ascii.h"

namespace platform::vcard {
namespace {

/// Follows the nesting of cards. Only an AGENT holds a card: any other BEGIN inside a card shows
/// that its END is missing, and must not make it swallow the cards that follow.
class Nesting {
public:
    enum class Role { Outside, Opens, Own, Nested, Closes };

    Role step(const Property& property) {
        // Only the property right after an empty AGENT may open a nested card, so the mark is
        // cleared at every step.
        const bool after_agent = std::exchange(after_agent_, false);
        if (property.name == Name::Begin) {
            depth_ = after_agent ? depth_ + 1 : 1;
            return after_agent ? Role::Nested : Role::Opens;
        }
        if (depth_ == 0) {
            return Role::Outside;
        }
        if (property.name == Name::End) {
            return --depth_ == 0 ? Role::Closes : Role::Nested;
        }
        // Settled before the depth rises, so the AGENT line itself still belongs to the card
        // around it.
        const Role role = depth_ == 1 ? Role::Own : Role::Nested;
        if (property.name == Name::Agent) {
            after_agent_ = trimmed(property.value).empty();
            depth_ += is_keyword(trimmed(property.value), begin_line) ? 1 : 0;
        }
        return role;
    }

private:
    int depth_ = 0;
    bool after_agent_ = false;
};

}  // namespace

std::optional<std::size_t> joined_begin(std::string_view text) {
    std::string_view line = trimmed(text);
    // Keeps at most the last `begin_line.size()` bytes. The minimum stops the subtraction from
    // wrapping round when the line is shorter.
    line.remove_prefix(line.size() - std::min(line.size(), begin_line.size()));
    return is_keyword(line, begin_line) ? std::optional(offset_in(text, line)) : std::nullopt;
}

FileLayout split_cards(std::string_view bytes) {
    FileLayout layout;
    Nesting nesting;
    bool is_open = false;
    bool awaits_version = false;
    std::size_t start = 0;
    PropertyReader reader(bytes);
    while (const auto property = reader.next()) {
        const std::size_t offset = offset_in(bytes, property->line);
        const Nesting::Role role = nesting.step(*property);
        if (role == Nesting::Role::Opens) {
            // With a BEGIN at 0, the next at 40 and no END between them, 0 is reported as broken
            // and 40 becomes the start.
            if (std::exchange(is_open, true)) {
                layout.broken.push_back(start);
            }
            start = offset;
            awaits_version = true;
        } else if (role == Nesting::Role::Closes) {
            layout.cards.push_back(bytes.substr(start, offset + property->line.size() - start));
            is_open = awaits_version = false;
        } else if (role == Nesting::Role::Outside && property->name == Name::End) {
            layout.broken.push_back(offset);
        } else if (role != Nesting::Role::Nested && property->name == Name::Version &&
                   !std::exchange(awaits_version, false)) {
            // A VERSION too many shows a card that was joined to a line that had broken off.
            if (const auto begin = joined_begin(bytes.substr(0, offset)); begin > start) {
                // The new reader still views `bytes`, so offsets go on counting from the file's
                // start. It meets the joined BEGIN next, and a card that is still open is then
                // reported as broken. Each such jump lands beyond the current start, so the scan
                // cannot circle.
                reader = PropertyReader(bytes.substr(*begin));
            }
        }
    }
    if (is_open) {
        layout.broken.push_back(start);
    }
    return layout;
}

std::vector<Property> own_properties(std::string_view card) {
    constexpr std::size_t usual_count = 16;
    std::vector<Property> properties;
    properties.reserve(usual_count);
    Nesting nesting;
    PropertyReader reader(card);
    while (const auto property = reader.next()) {
        if (nesting.step(*property) != Nesting::Role::Nested) {
            properties.push_back(*property);
        }
    }
    return properties;
}

const Property* find_property(const std::vector<Property>& properties, Name name) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    // Points into `properties`, so it is void once that vector changes.
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace platform::vcard
