/*
 * Shows a caption and a text modally and reports which control ended it. A click stores the
 * control's id before closing, and `run` returns that id once the modal loop ends.
 */
#include "app/dialogs/form_message.h"

using enum vestor::CreationMode;

FormMessage::FormMessage(Form* owner, vestor::Properties& properties, std::u16string_view caption,
                         std::u16string_view text, std::u16string_view skin_form)
    : Form(owner, properties, skin_form),
      menu_main_(*this, u"MenuMain", FromForm),
      caption_(*this, u"btnCaption", FromForm),
      text_(*this, u"frmText", FromForm) {
    caption_.set_text(caption);
    text_.set_text(text);
}

std::u16string FormMessage::run() {
    do_modal();
    return result_;
}

void FormMessage::on_click(vestor::Control& sender, const vestor::ClickEvent& /*event*/) {
    // The caption is a button too, but clicking it is no answer.
    if (&sender != &caption_) {
        result_ = sender.get_id();
        close();
    }
}
