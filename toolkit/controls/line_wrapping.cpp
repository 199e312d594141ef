/*
 * Wraps text greedily in one pass, measuring the current line whenever a word ends and cutting at
 * the blank before that word if it no longer fits.
 */
#include "toolkit/controls/line_wrapping.h"

namespace vestor {

std::vector<std::u16string> wrap_lines(std::u16string_view text, std::u16string_view line_marker,
                                       const std::function<bool(std::u16string_view)>& too_wide) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    std::size_t last_blank = 0;

    const auto cut = [&](std::size_t end, std::size_t dropped) {
        lines.emplace_back(text.substr(start, end - start));
        start = last_blank = end + dropped;
    };
    const auto end_word = [&](std::size_t end) {
        // A blank beyond start means the line already holds an earlier word. With a limit of five
        // characters, "aa bb cc" is cut at 5 when "cc" ends.
        if (last_blank > start && too_wide(text.substr(start, end - start))) {
            cut(last_blank, 1);
        }
        last_blank = end;
    };
    const auto end_line = [&](std::size_t end, std::size_t dropped) {
        end_word(end);
        cut(end, dropped);
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            end_line(i, 1);
        } else if (text[i] <= u' ') {
            end_word(i);
        } else if (text.substr(i).starts_with(line_marker)) {
            end_line(i, line_marker.size());
            // The loop's own increment takes the last step past the marker.
            i += line_marker.size() - 1;
        }
    }
    end_line(text.size(), 0);
    return lines;
}

}  // namespace vestor
