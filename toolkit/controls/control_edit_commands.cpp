// What the keys and the context menu of a `ControlEdit` do.

#include "toolkit/controls/control_edit.h"
#include "toolkit/menus/popup_menu.h"

namespace vestor {

bool ControlEdit::on_key_down(Key key) {
    if (!impl_->is_owner_drawn() || press_point_) {
        return false;
    }
    if (on_clipboard_key(key)) {
        return true;
    }
    if (const std::optional<std::size_t> caret = caret_after(key)) {
        text_.move_caret(*caret, is_key_pressed(Key::Shift));
        restart_blink();
        return true;
    }
    switch (key) {
    case Key::Backspace: erase(text_.previous_character()); return true;
    case Key::Del: erase(text_.next_character()); return true;
    case Key::ContextMenu: on_context_up(painter_.caret_point(), false); return true;
    default: return false;
    }
}

bool ControlEdit::on_clipboard_key(Key key) {
    const bool ctrl = is_key_pressed(Key::Ctrl);
    const bool shift = is_key_pressed(Key::Shift);
    if (ctrl && (key == Key::C || key == Key::Insert)) {
        copy_to_clipboard();
    } else if ((ctrl && key == Key::V) || (shift && key == Key::Insert)) {
        if (!readonly_) {
            paste_from_clipboard();
        }
    } else if ((ctrl && key == Key::X) || (shift && key == Key::Del)) {
        cut();
    } else {
        return false;
    }
    return true;
}

std::optional<std::size_t> ControlEdit::caret_after(Key key) const {
    const bool by_word = is_key_pressed(Key::Ctrl);
    switch (key) {
    case Key::Left: return by_word ? text_.previous_word() : text_.previous_character();
    case Key::Right: return by_word ? text_.next_word() : text_.next_character();
    case Key::Home: return 0;
    case Key::End: return text_.length();
    default: return std::nullopt;
    }
}

void ControlEdit::erase(std::size_t neighbour) {
    if (readonly_) {
        return;
    }
    if (!text_.has_selection()) {
        text_.move_caret(neighbour, true);
    }
    delete_selection();
}

void ControlEdit::cut() {
    if (can_cut()) {
        copy_to_clipboard();
        delete_selection();
    }
}

void ControlEdit::select_all() {
    text_.select_all();
    impl_->set_selection(0, text_.length());
    invalidate();
}

void ControlEdit::on_context_up(kerno::Point point, bool /*double_click*/) {
    MenuEntry menu({}, {});
    const auto offer = [&](std::u16string_view command, std::u16string_view caption, bool enabled) {
        menu.append({command, translate(command, caption)}).enabled = enabled;
    };
    const bool selected = text_.has_selection();
    offer(u"menuCut", u"Cut", selected && can_cut());
    offer(u"menuCopy", u"Copy", selected && can_copy());
    offer(u"menuPaste", u"Paste", !readonly_);
    offer(u"menuDelete", u"Delete", selected && !readonly_);
    menu.add_separator();
    offer(u"menuSelectAll", u"Select All", text_.selected().size() < text_.length());

    const std::u16string command =
        show_popup_menu(get_form(), menu, point, HAlignment::Left, VAlignment::Top).command;
    if (command == u"menuCut") {
        cut();
    } else if (command == u"menuCopy") {
        copy_to_clipboard();
    } else if (command == u"menuPaste") {
        paste_from_clipboard();
    } else if (command == u"menuDelete") {
        delete_selection();
    } else if (command == u"menuSelectAll") {
        select_all();
    }
}

}  // namespace vestor
