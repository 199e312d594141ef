/*
 * Creates the toolkit's own controls from the kind names in a skin. Before it makes a panel, it
 * climbs from the container through the panels around it and refuses if a skin section would
 * repeat.
 */
#include "toolkit/controls/auto_control.h"

#include "toolkit/controls/control_button.h"
#include "toolkit/controls/control_frame.h"
#include "toolkit/controls/control_panel.h"
#include "toolkit/controls/control_picture.h"

namespace vestor {
namespace {

constexpr std::u16string_view button_kind = u"Auto.Button";
constexpr std::u16string_view frame_kind = u"Auto.Frame";
constexpr std::u16string_view picture_kind = u"Auto.Picture";

// A container inside a panel has that panel as its listener; with any other listener, or none, the
// climb ends here.
const Container* enclosing(const Container& container) {
    const auto* const panel = dynamic_cast<const Control*>(container.get_listener());
    return panel != nullptr ? &panel->get_parent() : nullptr;
}

/// A skin form that ends up inside itself would go on making panels for ever.
bool is_nested_in_itself(const Container& container) {
    // Starts one level out, since a container always matches its own section. With sections A, B,
    // A nested, the inner A finds the outer one and gets no further panel.
    for (const Container* outer = enclosing(container); outer != nullptr;
         outer = enclosing(*outer)) {
        if (outer->get_section() == container.get_section()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// True for a panel even where `create_auto_control` returns null because of nesting.
bool is_auto_kind(std::u16string_view kind) {
    return kind == button_kind || kind == frame_kind || kind == picture_kind ||
           kind == auto_panel_kind;
}

std::unique_ptr<Control> create_auto_control(std::u16string_view kind, Container& container,
                                             std::u16string_view name, CreationMode mode) {
    if (kind == button_kind) {
        return std::make_unique<ControlButton>(container, name, mode);
    }
    if (kind == frame_kind) {
        return std::make_unique<ControlFrame>(container, name, mode);
    }
    if (kind == picture_kind) {
        return std::make_unique<ControlPicture>(container, name, mode);
    }
    if (kind == auto_panel_kind && !is_nested_in_itself(container)) {
        return std::make_unique<ControlPanel>(container, name, mode);
    }
    return nullptr;
}

}  // namespace vestor
