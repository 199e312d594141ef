#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/kerno/point.h"
#include "toolkit/graphics/alignment.h"
#include "toolkit/graphics/canvas.h"
#include "toolkit/graphics/color.h"

namespace vestor {

class FontRep;

inline constexpr std::u16string_view ellipsis = u"\u2026";

/// A cheap handle to a font that all handles of the same spec and scale share. An empty one draws
/// nothing and measures 0 by 0. UI thread only.
class Font {
public:
    Font() = default;
    explicit Font(int scale) : scale_(scale) {}

    /// `spec` is "height bold italic underline face", such as "14 1 0 0 Roboto", with the height in
    /// points before scaling. One that makes no font leaves a handle that uses the system's font.
    void set_spec(std::u16string_view spec);
    void release() { rep_.reset(); }

    /// Null for an empty handle.
    const FontRep* get_rep() const { return rep_.get(); }
    int get_scale() const { return scale_; }

    kerno::Point get_text_size(std::u16string_view text) const;
    /// Where the code units from `start` up to `end` lie within the drawn `text`.
    std::vector<TextSpan> get_text_spans(std::u16string_view text, int start, int end) const;

    /// The longest proper prefix of `text` that is narrower than `limit`, and an ellipsis after it.
    /// The cut never falls inside a surrogate pair.
    std::u16string cut_with_ellipsis(std::u16string_view text, int limit) const;

    /// One line, clipped to the box.
    void draw_text(const Canvas& canvas, Color color, std::u16string_view text,
                   kerno::Point position, kerno::Point size, HAlignment horizontal,
                   VAlignment vertical) const;
    /// The same, but a text that is not narrower than the box is cut.
    void draw_text_ellipsis(const Canvas& canvas, Color color, std::u16string_view text,
                            kerno::Point position, kerno::Point size, HAlignment horizontal,
                            VAlignment vertical) const;

private:
    std::shared_ptr<const FontRep> rep_;
    int scale_ = 1;
};

}  // namespace vestor
