#pragma once

namespace vestor {

/// Where in the skin a control finds its properties. The form, section or kind must exist.
enum class CreationMode {
    FromForm,  ///< In the section of its container's skin form that bears its id.
    FromKind,  ///< In the skin kind that is named in place of an id; the control has no id.
    NoSkin,    ///< As `FromForm`, but the common properties are never read.
};

}  // namespace vestor
