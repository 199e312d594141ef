#include "toolkit/forms/platform_facts.h"

#include <array>
#include <optional>

#include "foundation/kerno/characters.h"
#include "foundation/os/log.h"
#include "platform/api/shell.h"
#include "platform/api/system.h"
#include "toolkit/graphics/screen_context.h"

namespace vestor {
namespace {

constexpr std::size_t platform_type_capacity = 200;
constexpr DWORD first_version_with_soft_keys = 5;

std::optional<bool> known_smartphone;
std::optional<bool> known_soft_keys;

DWORD major_version() {
    OSVERSIONINFOW version;
    GetVersionExW(version);
    return version.dwMajorVersion;
}

/// The height of the title bar, which is that of the menu bar too.
int bar_height(int screen_width) {
    if (!is_smartphone()) {
        return screen_width == 480 || screen_width == 640 ? 52 : 26;
    }
    switch (screen_width) {
    case 176: return 20;
    case 240: return 27;
    case 352: return 40;
    case 480: return 54;
    default: return 0;
    }
}

/// The bottom right corner of what the input panel leaves visible, while it is up.
std::optional<kerno::Point> corner_above_input_panel() {
    SIPINFO panel;
    if (is_smartphone() || !SHSipInfo(SPI_GETSIPINFO, panel) || (panel.fdwFlags & SIPF_ON) == 0) {
        return std::nullopt;
    }
    return kerno::Point{panel.rcVisibleDesktop.right, panel.rcVisibleDesktop.bottom};
}

}  // namespace

bool static_capability_is_smartphone() {
    std::array<char16_t, platform_type_capacity> type{};
    SystemParametersInfoW(SPI_GETPLATFORMTYPE, type);
    os::log() << "static_capability_is_smartphone=" << type.data() << "\n";
    return kerno::to_lower(type.data()) == u"smartphone";
}

bool is_smartphone() {
    if (!known_smartphone) {
        known_smartphone = static_capability_is_smartphone();
    }
    return *known_smartphone;
}

bool has_soft_keys() {
    if (!known_soft_keys) {
        known_soft_keys =
            static_capability_is_smartphone() || major_version() >= first_version_with_soft_keys;
    }
    return *known_soft_keys;
}

void forget_platform_facts() {
    known_smartphone.reset();
    known_soft_keys.reset();
}

kerno::Point get_screen_size() {
    const ScreenContext screen;
    return {screen.capability(HORZRES), screen.capability(VERTRES)};
}

WorkArea get_workarea(bool honour_input_panel) {
    const kerno::Point screen = get_screen_size();
    const kerno::Point bar{0, bar_height(screen.x)};
    kerno::Point corner = screen - bar;
    if (honour_input_panel) {
        corner = corner_above_input_panel().value_or(corner);
    }
    const WorkArea area{bar, corner - bar};
    os::log() << "Form::get_workarea " << area.origin << " " << area.size << "\n";
    return area;
}

}  // namespace vestor
