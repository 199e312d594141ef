// The least that a program with Dexaro's window and text libraries can do: one screen of names,
// shown until it is told to end. Dexaro's start and memory are held against this.

#include <cstdio>
#include <cstdlib>

#include <SDL.h>
#include <pango/pangocairo.h>

namespace {

constexpr int width = 480;
constexpr int height = 640;
constexpr int margin = 16;
constexpr int row_height = 52;

// Cairo draws straight into the memory of `pixels`, which must outlive the cairo surface, measure
// at least `width` by `height`, and hold 32-bit pixels with red, green and blue in the low 24
// bits.
void draw_rows(SDL_Surface& pixels) {
    cairo_surface_t* const surface =
        cairo_image_surface_create_for_data(static_cast<unsigned char*>(pixels.pixels),
                                            CAIRO_FORMAT_RGB24, width, height, pixels.pitch);
    cairo_t* const cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 1, 1, 1);
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0, 0, 0);

    PangoLayout* const layout = pango_cairo_create_layout(cairo);
    PangoFontDescription* const font = pango_font_description_from_string("Roboto 26px");
    pango_layout_set_font_description(layout, font);
    // Tops run 0, 52, and so on to 624, which makes 13 rows, the last cut off by the bottom edge.
    for (int top = 0; top < height; top += row_height) {
        pango_layout_set_text(layout, "Johanna Lindqvist", -1);
        cairo_move_to(cairo, margin, top);
        pango_cairo_show_layout(cairo, layout);
    }

    // The layout took its own copy of the description, so this one is still ours to free.
    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

}  // namespace

int main() {
    // Asks SDL for a plain software framebuffer. It must be set before the window's surface is
    // first requested.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* const window = SDL_Init(SDL_INIT_VIDEO) == 0
                                   ? SDL_CreateWindow("Bare window", SDL_WINDOWPOS_UNDEFINED,
                                                      SDL_WINDOWPOS_UNDEFINED, width, height, 0)
                                   : nullptr;
    // A failure in any of the three steps ends up as null here, so one check reports them all.
    SDL_Surface* const pixels = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    if (pixels == nullptr) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    draw_rows(*pixels);
    SDL_UpdateWindowSurface(window);

    // An error while waiting returns 0 and ends the loop as well.
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
    SDL_Quit();
}
