#include "toolkit/graphics/bitmap_argb.h"

#include <algorithm>
#include <cstddef>

#include "toolkit/graphics/hdc_selector.h"
#include "toolkit/graphics/nine_slice.h"
#include "toolkit/graphics/picture.h"
#include "toolkit/graphics/rect.h"
#include "toolkit/graphics/screen_context.h"

namespace vestor {
namespace {

using Argb = std::uint32_t;

constexpr unsigned alpha_shift = 24;
constexpr Argb alternate_bytes = 0x00FF00FF;

/// Mixes two bytes with each multiplication: their products do not reach into each other.
constexpr Argb blended(Argb background, Argb image) {
    const Argb alpha = image >> alpha_shift;
    const auto mix = [alpha](Argb under, Argb over) {
        return (256 - alpha) * (under & alternate_bytes) + alpha * (over & alternate_bytes);
    };
    return (mix(background, image) >> 8U & alternate_bytes) |
           (mix(background >> 8U, image >> 8U) & ~alternate_bytes);
}

}  // namespace

BitmapArgb::BitmapArgb(kerno::Point size) : size_(size) {
    const BITMAPINFO info{.bmiHeader = {.biWidth = size.x, .biHeight = -size.y, .biBitCount = 32}};
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(info, bits));
    if (bitmap_) {
        pixels_ = {static_cast<Argb*>(bits), static_cast<std::size_t>(size.x) * size.y};
    }
}

BitmapArgb BitmapArgb::capture(const Canvas& canvas, kerno::Point position, kerno::Point size) {
    BitmapArgb captured(size);
    const HDCSelector context(canvas.context(), captured.bitmap_.get());
    BitBlt(context.get(), 0, 0, size.x, size.y, canvas.context(), position.x, position.y, SRCCOPY);
    captured.make_opaque();
    return captured;
}

BitmapArgb BitmapArgb::render(const Picture& picture, const RECT& target, const RECT& part) {
    BitmapArgb image(size_of(part));
    const ScreenContext screen;
    const HDCSelector context(screen.get(), image.bitmap_.get());
    const auto draw_layer = [&](HBITMAP layer, DWORD operation) {
        const HDCSelector source(screen.get(), layer);
        draw_nine_slice({.target = context.get(),
                         .clip = rect_at({}, image.size_),
                         .color = source.get(),
                         .operation = operation},
                        rect_at(top_left_of(target) - top_left_of(part), size_of(target)), picture);
    };

    const PictureRep& rep = *picture.get_rep();
    if (rep.get_mask_bitmap() == HBITMAP{}) {
        image.make_opaque();
    } else {
        draw_layer(rep.get_mask_bitmap(), SRCCOPY);
        for (Argb& pixel : image.pixels_) {
            pixel <<= alpha_shift;
        }
    }
    draw_layer(rep.get_color_bitmap(), SRCPAINT);
    return image;
}

void BitmapArgb::assign_rgba(std::span<const BYTE> rgba) {
    for (Argb& pixel : pixels_) {
        pixel = Argb{rgba[3]} << alpha_shift | Argb{rgba[0]} << 16U | Argb{rgba[1]} << 8U | rgba[2];
        rgba = rgba.subspan(sizeof pixel);
    }
}

void BitmapArgb::blend(const BitmapArgb& image) {
    std::ranges::transform(pixels_, image.pixels_, pixels_.begin(),
                           [](Argb under, Argb over) { return blended(under, over); });
}

void BitmapArgb::draw(const Canvas& canvas, kerno::Point position) const {
    const HDCSelector source(canvas.context(), bitmap_.get());
    BitBlt(canvas.context(), position.x, position.y, size_.x, size_.y, source.get(), 0, 0, SRCCOPY);
}

void BitmapArgb::make_opaque() {
    for (Argb& pixel : pixels_) {
        pixel |= Argb{0xFF} << alpha_shift;
    }
}

}  // namespace vestor
