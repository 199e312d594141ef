#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/controls/edit/edit_text.h"
#include "toolkit/controls/geometry.h"
#include "toolkit/graphics/look.h"

namespace vestor {

class ControlEdit;

/// How an edit that draws itself looks: its skin, the masking of a password, and the sideways
/// scrolling that keeps the caret in view.
class EditPainter {
public:
    EditPainter(const ControlEdit& edit, const EditText& text) : edit_(edit), text_(text) {}

    void load_properties();
    bool is_password() const { return !password_character_.empty(); }

    void paint(const Canvas& canvas, bool show_caret);
    /// Whether the edit's picture is opaque there.
    bool hit_test(kerno::Point point) const;

    /// Both go by the scrolling of the last paint.
    std::size_t char_index_at(kerno::Point point) const;
    kerno::Point caret_point() const;

private:
    const Look& state_look() const;
    const Picture& state_picture() const;
    Box text_area() const;
    std::u16string displayed(std::u16string_view text) const;
    /// Of what is displayed for the text before `position`.
    int width_before(std::size_t position) const;

    void scroll_to_caret();
    void paint_selection(const Canvas& canvas, bool show_caret) const;
    void paint_text(const Canvas& canvas) const;
    /// Draws into the stretch of the text area from `left` to `right`, if there is one.
    void draw_run(const Canvas& canvas, std::u16string_view text, Color color, int left, int right,
                  HAlignment alignment) const;

    const ControlEdit& edit_;
    const EditText& text_;
    Look normal_;
    Look disabled_;
    Look readonly_;
    Picture highlighted_;
    Picture selection_;
    Color selection_color_;
    kerno::Point border_min_;
    kerno::Point border_max_;
    std::u16string password_character_;
    int scroll_offset_ = 0;  ///< Never above 0.
};

}  // namespace vestor
