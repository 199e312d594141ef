#pragma once

#include <vector>

#include "foundation/kerno/nocopy.h"
#include "foundation/kerno/point.h"
#include "platform/api/gdi.h"
#include "toolkit/graphics/color.h"

namespace vestor {

/// One paint in progress: a device context, which stays its creator's, and a stack of clips.
class CanvasImpl : kerno::Nocopy {
public:
    /// Nothing is drawn outside the given area.
    CanvasImpl(HDC context, kerno::Point position, kerno::Point size);

    HDC context() const { return context_; }
    const RECT& clip() const { return clips_.back(); }

    /// Narrows the clip until the matching `pop_clip`.
    void push_clip(kerno::Point position, kerno::Point size);
    void pop_clip();

    void fill_rect(kerno::Point position, kerno::Point size, Color color) const;

private:
    void apply_clip() const;

    HDC context_;
    std::vector<RECT> clips_;
};

/// What paint operations draw on: a handle to the paint in progress.
class Canvas {
public:
    explicit Canvas(CanvasImpl& impl) : impl_(impl) {}

    HDC context() const { return impl_.context(); }
    const RECT& clip() const { return impl_.clip(); }

    void push_clip(kerno::Point position, kerno::Point size) const {
        impl_.push_clip(position, size);
    }
    void pop_clip() const { impl_.pop_clip(); }

    void fill_rect(kerno::Point position, kerno::Point size, Color color) const {
        impl_.fill_rect(position, size, color);
    }

private:
    CanvasImpl& impl_;
};

/// Narrows a canvas's clip for as long as it lives.
class ScopedClip : kerno::Nocopy {
public:
    ScopedClip(const Canvas& canvas, kerno::Point position, kerno::Point size) : canvas_(canvas) {
        canvas_.push_clip(position, size);
    }
    ~ScopedClip() { canvas_.pop_clip(); }

private:
    Canvas canvas_;
};

}  // namespace vestor
