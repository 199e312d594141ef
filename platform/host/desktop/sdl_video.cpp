#include "platform/host/desktop/sdl_video.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include <SDL.h>

namespace platform {
namespace {

constexpr const char* application_id = "dexaro";
constexpr const char* application_id_variables[] = {"SDL_VIDEO_X11_WMCLASS",
                                                    "SDL_VIDEO_WAYLAND_WMCLASS"};

bool is_set(const char* variable) {
    const char* const value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

/// Left to itself, SDL would fall back to a driver whose windows nobody can see.
void choose_drivers() {
    const bool has_x11 = is_set("DISPLAY");
    const bool has_wayland = is_set("WAYLAND_DISPLAY");
    if (!has_x11 && !has_wayland && !is_set(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !has_wayland ? "x11" : has_x11 ? "x11,wayland" : "wayland");
}

/// SDL's defaults are those of a game.
void behave_like_an_application() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Dexaro");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "4");
}

}  // namespace

SdlVideo::SdlVideo() {
    choose_drivers();
    behave_like_an_application();
    for (const char* const variable : application_id_variables) {
        ::setenv(variable, application_id, 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the display: ") + SDL_GetError());
    }
    // Acceleration would load OpenGL, which costs more time and memory than all the rest. Only on
    // X11 can SDL show pixels without it.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

}  // namespace platform
