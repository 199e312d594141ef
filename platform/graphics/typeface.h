#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/api/gdi.h"
#include "platform/graphics/text_engine.h"
#include "platform/graphics/text_line.h"

namespace platform {

/// What an `HFONT` stands for. Nothing is looked up or loaded until it is first used.
class Typeface {
public:
    static constexpr int max_height = 1000;

    /// The height lies within `max_height` either way.
    Typeface(const TextEngine& engine, const LOGFONTW& font);

    /// Those of the face itself, whatever fonts stand in for characters that it lacks.
    int ascent() { return metrics().ascent; }
    int line_height() { return metrics().ascent + metrics().descent; }

    /// Valid until the next call. Recent lines are remembered, because each paint measures and
    /// draws much the same texts as the one before.
    const TextLine& shape(std::u16string_view text);

private:
    struct Metrics {
        int ascent = 0;
        int descent = 0;
    };
    using Lines = std::map<std::u16string, TextLine, std::less<>>;

    const Metrics& metrics();
    UniqueLayout lay_out(std::u16string_view text) const;

    const TextEngine& engine_;
    UniqueFontDescription description_;
    bool underlined_;
    std::optional<Metrics> metrics_;
    /// When `recent_` is full it takes the place of `older_`.
    Lines recent_;
    Lines older_;
};

}  // namespace platform
