/*
 * Writes a panel's rows as text in two ways: as the panel shows them, and as a plain walk over all
 * contacts says they should be. Equal listings mean the same contacts, order and highlighting. The
 * expected side depends on the panel's id, the text in the number line and, for a keypad, its
 * layout from the settings.
 */
#include "tests/app/monkey/listing.h"

#include <utility>

#include "foundation/kerno/text.h"
#include "tests/app/support/running_app.h"
#include "tests/app/support/step_matching.h"

namespace test {
namespace {

using Ranges = ContactSource::Ranges;
using Name = std::u16string_view;

std::u16string row_of(const ContactItem& item, Ranges ranges) {
    // The id keeps two contacts with the same name apart.
    return kerno::concat(item.oid, u": ", bracketed(item.display_name, std::move(ranges)));
}

/// The letter boxes list every contact, and mark those that begin with the letters.
Ranges match_boxes(Name name, Name letters) {
    // Every name starts with an empty text, so without this check each row would get an empty
    // stretch.
    if (letters.empty() || !name.starts_with(letters)) {
        return {};
    }
    return {{0, static_cast<int>(letters.size())}};
}

/// Null for the panels that type no digits, and when the keypad has no layout.
const Keyboard* layout_of(const PanelFilter& panel) {
    const Settings& settings = document().settings;
    if (panel.get_id() == u"FilterSmartphone") {
        return document().find_keyboard(settings.smartphone_panel_type, false);
    }
    if (panel.get_id() == u"FilterT") {
        return document().find_keyboard(settings.default_panel_type, true);
    }
    return nullptr;
}

}  // namespace

Listing shown_listing(const PanelFilter& panel) {
    Listing rows;
    for (int row = 0; row < panel.get_row_count(); ++row) {
        Ranges ranges;
        // Called for the stretches it fills in; the name itself comes from the item.
        panel.get_text(0, row, ranges);
        rows.push_back(row_of(panel.get_item(row), std::move(ranges)));
    }
    return rows;
}

Listing expected_listing(const PanelFilter& panel) {
    const std::u16string& typed = RunningApp::result().get_text();
    const bool is_boxes = panel.get_id() == u"FilterBoxes";
    const bool is_keypad = !is_boxes && panel.get_id() != u"FilterNone";
    const Keyboard* const layout = layout_of(panel);
    Listing rows;
    for (const ContactItem& item : document().contacts) {
        Ranges ranges;
        if (is_boxes) {
            // Stretches are found in the search name but drawn into the display name, which works
            // because both have the same positions.
            ranges = match_boxes(item.search_name, typed);
        } else if (!is_keypad) {
            ranges = match_plain_text(item.search_name, typed);
        } else if (layout != nullptr) {
            ranges = match_keypad(*layout, item.search_name, typed);
        }
        // Boxes keep every row, and so does any panel while nothing is typed. Otherwise a row
        // needs a match, so a keypad without a layout lists nothing once text is typed.
        if (is_boxes || typed.empty() || !ranges.empty()) {
            rows.push_back(row_of(item, std::move(ranges)));
        }
    }
    return rows;
}

}  // namespace test
