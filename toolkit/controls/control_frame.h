#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls/control.h"
#include "toolkit/controls/geometry.h"
#include "toolkit/graphics/alignment.h"
#include "toolkit/graphics/look.h"

namespace vestor {

/// A label: a text on a picture, in one line or wrapped. It takes no focus, and taps pass through.
class ControlFrame : public Control {
public:
    /// Breaks a wrapped text where a language file cannot hold a line feed.
    static constexpr std::u16string_view line_marker = u"\\n";

    ControlFrame(Container& container, std::u16string_view id, CreationMode mode);

    const std::u16string& get_text() const { return text_; }
    void set_text(std::u16string_view text);
    /// At least one. They change with the text and the skin, not with the frame's size.
    const std::vector<std::u16string>& get_lines() const { return lines_; }

    /// With "AutoSize", large enough for the text.
    kerno::Point get_min_size() const override;
    bool hit_test(kerno::Point /*point*/) const override { return false; }
    void paint(Canvas& canvas, kerno::Point dirty_position, kerno::Point dirty_size) override;
    void refresh_skin() override;

private:
    void load_properties();
    void layout_lines(std::u16string_view text);
    kerno::Point measure_lines() const;
    Box text_area() const;
    int block_top() const;
    void paint_single_line(const Canvas& canvas) const;
    void paint_block(const Canvas& canvas) const;
    void draw_line(const Canvas& canvas, std::u16string_view line, const Box& box,
                   VAlignment v_alignment) const;

    kerno::Point border_min_;
    kerno::Point border_max_;
    Look look_;
    std::u16string text_;
    HAlignment h_alignment_ = HAlignment::Center;
    VAlignment v_alignment_ = VAlignment::Center;
    kerno::Point content_size_;
    std::vector<std::u16string> lines_;
    bool wrap_ = false;
    bool auto_size_ = false;
    bool ellipsis_ = false;
};

}  // namespace vestor
