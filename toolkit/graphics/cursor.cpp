#include "toolkit/graphics/cursor.h"

#include <utility>

#include "platform/api/input.h"

namespace vestor {
namespace {

constexpr std::pair<std::u16string_view, CursorId> system_cursors[] = {
    {u"ARROW", IDC_ARROW},     {u"HAND", IDC_HAND},
    {u"IBEAM", IDC_IBEAM},     {u"SIZENESW", IDC_SIZENESW},
    {u"SIZENS", IDC_SIZENS},   {u"SIZENWSE", IDC_SIZENWSE},
    {u"SIZEWE", IDC_SIZEWE},   {u"WAIT", IDC_WAIT},
    {u"SIZEALL", IDC_SIZEALL}, {u"NO", IDC_NO},
    {u"HELP", IDC_HELP},       {u"APPSTARTING", IDC_APPSTARTING},
};

HCURSOR standard_arrow() {
    static const HCURSOR arrow = LoadCursorW(IDC_ARROW);
    return arrow;
}

}  // namespace

HCURSOR load_system_cursor(std::u16string_view name) {
    for (const auto& [known_name, id] : system_cursors) {
        if (name == known_name) {
            return LoadCursorW(id);
        }
    }
    return {};
}

bool Cursor::parse(std::u16string_view name) {
    handle_ = load_system_cursor(name);
    return handle_ != HCURSOR{};
}

void Cursor::apply() const { SetCursor(handle_ != HCURSOR{} ? handle_ : standard_arrow()); }

}  // namespace vestor
