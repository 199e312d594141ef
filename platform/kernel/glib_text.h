#pragma once

#include <memory>

#include <glib.h>

namespace platform {

struct GlibFree {
    void operator()(gchar* text) const { g_free(text); }
};

/// A string that GLib hands out.
using GlibText = std::unique_ptr<gchar, GlibFree>;

}  // namespace platform
