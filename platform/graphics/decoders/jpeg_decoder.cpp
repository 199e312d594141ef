#include <csetjmp>
#include <cstdio>
#include <utility>

// These need FILE, and the second needs the first.
// clang-format off
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/graphics/decoders/decoders.h"

namespace platform {
namespace {

/// Each scan of a progressive picture is a pass over all of it; real ones have about ten.
constexpr int max_scans = 100;

/// libjpeg reports errors by a long jump, so all that needs destroying lives here, not in `read`.
class JpegReader {
public:
    JpegReader() {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = fail;
        errors_.emit_message = fail_if_truncated;
        progress_.progress_monitor = fail_if_endless;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    std::optional<Surface> decode(std::span<const BYTE> file, SizeLimit limit) {
        if (setjmp(on_error_) != 0 || !read(file, limit)) {
            return std::nullopt;
        }
        return std::move(surface_);
    }

private:
    bool read(std::span<const BYTE> file, SizeLimit limit) {
        jpeg_create_decompress(&jpeg_);
        jpeg_.progress = &progress_;
        jpeg_mem_src(&jpeg_, file.data(), file.size());
        jpeg_read_header(&jpeg_, TRUE);
        if (!limit.allows(jpeg_.image_width, jpeg_.image_height)) {
            return false;
        }
        jpeg_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&jpeg_);
        surface_ =
            Surface(static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height));
        for (int y = 0; y < surface_.height(); ++y) {
            auto* row = reinterpret_cast<JSAMPLE*>(surface_.row(y).data());
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return true;
    }

    static JpegReader& of(j_common_ptr jpeg) {
        return *static_cast<JpegReader*>(jpeg->client_data);
    }

    [[noreturn]] static void fail(j_common_ptr jpeg) { std::longjmp(of(jpeg).on_error_, 1); }

    static void fail_if_truncated(j_common_ptr jpeg, int /*level*/) {
        if (jpeg->err->msg_code == JWRN_JPEG_EOF) {
            fail(jpeg);
        }
    }

    static void fail_if_endless(j_common_ptr jpeg) {
        if (of(jpeg).jpeg_.input_scan_number > max_scans) {
            fail(jpeg);
        }
    }

    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf on_error_{};
    Surface surface_;
};

}  // namespace

std::optional<Surface> decode_jpeg(std::span<const BYTE> file, SizeLimit limit) {
    return JpegReader().decode(file, limit);
}

}  // namespace platform
