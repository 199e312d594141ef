#include "platform/graphics/bitmap.h"

#include <utility>

namespace platform {

Bitmap::Bitmap(Surface pixels)
    : facts_{pixels.width(), pixels.height(), 1, bits_per_pixel},
      surface_(std::make_shared<Surface>(std::move(pixels))) {}

Bitmap::Bitmap(const DibFormat& format)
    : facts_{format.width, format.height, 1, static_cast<WORD>(format.depth)} {
    if (format.top_down && format.depth == bits_per_pixel) {
        surface_ = std::make_shared<Surface>(format.width, format.height);
    } else {
        packed_ = std::make_unique<Packed>(Packed{format, std::vector<BYTE>(format.image_bytes())});
    }
}

void* Bitmap::bits() {
    if (packed_) {
        return packed_->bytes.data();
    }
    return surface_->pixels().data();
}

std::shared_ptr<Surface> Bitmap::surface() const {
    return packed_ ? std::make_shared<Surface>(packed_->format.unpack(packed_->bytes)) : surface_;
}

}  // namespace platform
