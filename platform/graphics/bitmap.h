#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/dib_format.h"
#include "platform/graphics/surface.h"

namespace platform {

/// What an `HBITMAP` stands for.
///
/// A DIB section that is not laid out like a `Surface` keeps its bytes apart, and is unpacked anew
/// whenever its surface is asked for.
class Bitmap {
public:
    explicit Bitmap(Surface pixels);
    explicit Bitmap(const DibFormat& format);

    const BITMAP& facts() const { return facts_; }
    void* bits();
    std::shared_ptr<Surface> surface() const;

private:
    struct Packed {
        DibFormat format;
        std::vector<BYTE> bytes;
    };

    BITMAP facts_;
    std::shared_ptr<Surface> surface_;
    std::unique_ptr<Packed> packed_;
};

}  // namespace platform
