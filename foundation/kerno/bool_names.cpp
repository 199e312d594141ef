#include "foundation/kerno/bool_names.h"

#include <algorithm>

namespace kerno {
namespace {

struct Row {
    bool value;
    std::string_view text;
};

constexpr Row rows[] = {{true, "true"}, {false, "false"}, {true, "True"}, {false, "False"},
                        {true, "TRUE"}, {false, "FALSE"}, {true, "1"},    {false, "0"}};

}  // namespace

std::string_view BoolNames::find_value(bool value) {
    return std::ranges::find(rows, value, &Row::value)->text;
}

std::optional<bool> BoolNames::parse(std::u16string_view text) {
    for (const Row& row : rows) {
        if (std::equal(text.begin(), text.end(), row.text.begin(), row.text.end())) {
            return row.value;
        }
    }
    return std::nullopt;
}

}  // namespace kerno
