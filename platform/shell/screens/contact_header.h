#pragma once

#include <string>

#include "platform/shell/contact_screen.h"
#include "platform/shell/drawing/painter.h"

namespace platform {

/// The person's name, or else the company's; never empty.
std::u16string heading_of(const ContactFields& fields);

/// The top of a contact's page: an avatar with initials, the name and the company. The avatar is
/// above the name on a tall screen and beside it on a short one.
class ContactHeader {
public:
    explicit ContactHeader(const ContactFields& fields);

    int height() const { return height_; }
    void paint(Painter& painter, int top) const;

private:
    void paint_avatar(Painter& painter, const RECT& square) const;

    std::u16string initials_;
    Pixel avatar_color_;
    TextLayout name_;
    std::u16string company_;
    RECT avatar_;
    RECT name_box_;
    RECT company_box_;
    int height_ = 0;
};

}  // namespace platform
