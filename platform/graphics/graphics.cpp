/*
 * Holds the state of the one running device: its handle tables, text engine and stock objects, and
 * the global pointer through which the GDI calls find them. The pointer is set once construction
 * is complete and cleared first in destruction, so those calls never reach a half-built device.
 */
#include "platform/graphics/graphics.h"

#include <cassert>
#include <utility>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/text_engine.h"
#include "platform/graphics/typeface.h"

namespace platform {
namespace {

constexpr int stock_font_pixels = 12;

Graphics* running = nullptr;

}  // namespace

// The initializers rely on the order of the members: the text engine and the tables must exist
// before the stock objects go into them. They use the tables directly, as `running` is not set
// yet.
Graphics::Graphics(const DeviceProfile& profile)
    : profile_(profile),
      text_(std::make_unique<TextEngine>()),
      stock_bitmap_(create_bitmap(Surface(1, 1))),
      stock_font_(fonts_.add(std::make_shared<Typeface>(
          *text_, LOGFONTW{.lfHeight = -stock_font_pixels * profile.scale()}))) {
    assert(running == nullptr);
    running = this;
}

Graphics::~Graphics() { running = nullptr; }

void Graphics::preload_fonts() { font_map(); }

Graphics* Graphics::current() { return running; }

Graphics& Graphics::instance() {
    assert(running != nullptr);
    return *running;
}

HDC Graphics::create_context(std::shared_ptr<Surface> surface, const RECT& limit, POINT origin) {
    // The context gets its own share of the typeface. Its `bitmap` stays null, so it is not a
    // memory context until `CreateCompatibleDC` makes it one.
    return contexts_.add(
        std::make_shared<DeviceContext>(DeviceContext{.surface = std::move(surface),
                                                      .origin = origin,
                                                      .limit = limit,
                                                      .font = stock_font_,
                                                      .typeface = fonts_.find(stock_font_)}));
}

HBITMAP Graphics::create_bitmap(Surface pixels) {
    return bitmaps_.add(std::make_shared<Bitmap>(std::move(pixels)));
}

std::shared_ptr<const Surface> Graphics::pixels_of(HBITMAP bitmap) const {
    const auto found = bitmaps_.find(bitmap);
    // The caller shares ownership, so the pixels outlive the deletion of the bitmap.
    return found ? found->surface() : nullptr;
}

std::size_t Graphics::handle_count() const {
    // The stock bitmap and font are counted too, so the number is not zero on a fresh device.
    return contexts_.size() + bitmaps_.size() + fonts_.size() + brushes_.size();
}

}  // namespace platform
