/*
 * Pairs a memory context with one selected bitmap, and keeps the object that was selected before
 * so that the destructor can put it back.
 */
#include "toolkit/graphics/hdc_selector.h"

#include "foundation/os/fatal_error.h"

namespace vestor {

HDCSelector::HDCSelector(HDC compatible_with, HBITMAP bitmap) {
    if (bitmap == HBITMAP{}) {
        return;
    }
    context_.reset(CreateCompatibleDC(compatible_with));
    previous_ = SelectObject(get(), bitmap);
    if (previous_ == HBITMAP{}) {
        os::fatal_error(u"HDCSelector::HDCSelector", u"Failed to select bitmap into context");
    }
}

// The body runs before context_ is destroyed, so the bitmap is already deselected when its context
// goes, and its owner can delete it or select it elsewhere.
HDCSelector::~HDCSelector() { SelectObject(get(), previous_); }

}  // namespace vestor
