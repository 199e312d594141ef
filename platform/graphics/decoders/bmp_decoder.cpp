#include <algorithm>
#include <cstddef>

#include "platform/graphics/decoders/byte_reader.h"
#include "platform/graphics/decoders/decoders.h"
#include "platform/graphics/dib_format.h"

namespace platform {
namespace {

constexpr WORD signature = 0x4D42;
/// The oldest header has 16-bit sizes, and three bytes for each colour of the palette.
constexpr DWORD core_header_size = 12;

constexpr DWORD run_length_8 = 1;
constexpr DWORD run_length_4 = 2;
constexpr DWORD bit_fields = 3;

BITMAPINFOHEADER read_header(ByteReader& reader) {
    BITMAPINFOHEADER header;
    header.biSize = reader.read<DWORD>();
    const bool core = header.biSize == core_header_size;
    header.biWidth = core ? reader.read<WORD>() : reader.read<LONG>();
    header.biHeight = core ? reader.read<WORD>() : reader.read<LONG>();
    header.biPlanes = reader.read<WORD>();
    header.biBitCount = reader.read<WORD>();
    if (!core) {
        header.biCompression = reader.read<DWORD>();
        header.biSizeImage = reader.read<DWORD>();
        header.biXPelsPerMeter = reader.read<LONG>();
        header.biYPelsPerMeter = reader.read<LONG>();
        header.biClrUsed = reader.read<DWORD>();
        header.biClrImportant = reader.read<DWORD>();
    }
    return header;
}

/// `reader` stands behind what `read_header` took. Colours that the file lacks stay black.
void read_palette(ByteReader reader, BITMAPINFO& info) {
    const BITMAPINFOHEADER& header = info.bmiHeader;
    const bool core = header.biSize == core_header_size;
    if (!core) {
        reader.take(header.biSize - sizeof(BITMAPINFOHEADER));
    }
    const std::size_t room = std::size(info.bmiColors);
    const std::size_t count =
        header.biClrUsed == 0 ? room : std::min<std::size_t>(header.biClrUsed, room);
    for (RGBQUAD& color : std::span(info.bmiColors, count)) {
        color = {reader.read<BYTE>(), reader.read<BYTE>(), reader.read<BYTE>()};
        reader.take(core ? 0 : 1);
    }
}

/// Expands the runs of a picture of 4 or 8 bits. Pixels that no run reaches take the first colour.
class RunDecoder {
public:
    RunDecoder(const DibFormat& format, std::span<const BYTE> runs)
        : format_(format),
          reader_(runs),
          surface_(format.width, format.height),
          y_(format.height - 1) {
        surface_.fill(surface_.bounds(), format.palette[0]);
    }

    std::optional<Surface> decode() && {
        while (y_ >= 0) {
            const int count = reader_.read<BYTE>();
            const BYTE value = reader_.read<BYTE>();
            if (reader_.overran() || x_ > format_.width + max_run) {
                return std::nullopt;
            }
            if (count > 0) {
                repeat(value, count);
            } else {
                escape(value);
            }
        }
        return std::move(surface_);
    }

private:
    enum Escape { EndOfLine, EndOfPicture, Jump };
    static constexpr int max_run = 255;

    void escape(int code) {
        if (code == EndOfLine) {
            x_ = 0;
            --y_;
        } else if (code == EndOfPicture) {
            y_ = -1;
        } else if (code == Jump) {
            x_ += reader_.read<BYTE>();
            y_ -= reader_.read<BYTE>();
        } else {
            copy_literals(code);
        }
    }

    void copy_literals(int count) {
        const int per_byte = 8 / format_.depth;
        const int bytes = (count + per_byte - 1) / per_byte;
        for (int i = 0; i < bytes; ++i) {
            repeat(reader_.read<BYTE>(), std::min(per_byte, count - i * per_byte));
        }
        reader_.take(bytes % 2);
    }

    /// At 4 bits the two halves of `value` take turns.
    void repeat(BYTE value, int count) {
        for (int i = 0; i < count; ++i, ++x_) {
            const int half = i % 2 == 0 ? value / 16 : value % 16;
            if (x_ < format_.width) {
                surface_.row(y_)[x_] = format_.palette[format_.depth == 8 ? value : half];
            }
        }
    }

    const DibFormat& format_;
    ByteReader reader_;
    Surface surface_;
    int x_ = 0;
    int y_;
};

std::optional<Surface> decode_pixels(const DibFormat& format, DWORD compression,
                                     std::span<const BYTE> bytes) {
    if ((compression == run_length_8 && format.depth == 8) ||
        (compression == run_length_4 && format.depth == 4)) {
        return format.top_down ? std::nullopt : RunDecoder(format, bytes).decode();
    }
    const bool masked = compression == bit_fields && (format.depth == 16 || format.depth == 32);
    if ((compression != BI_RGB && !masked) || bytes.size() < format.image_bytes()) {
        return std::nullopt;
    }
    return format.unpack(bytes);
}

}  // namespace

std::optional<Surface> decode_bmp(std::span<const BYTE> file, SizeLimit limit) {
    ByteReader reader(file);
    if (reader.read<WORD>() != signature) {
        return std::nullopt;
    }
    reader.take(2 * sizeof(DWORD));  // The file's size, which writers get wrong, and a reserve.
    const auto pixel_offset = reader.read<DWORD>();
    BITMAPINFO info{read_header(reader), {}};
    const BITMAPINFOHEADER& header = info.bmiHeader;
    if (reader.overran() || pixel_offset > file.size() || header.biSize > pixel_offset ||
        (header.biSize != core_header_size && header.biSize < sizeof(BITMAPINFOHEADER))) {
        return std::nullopt;
    }
    read_palette(reader, info);

    auto format = DibFormat::of(info);
    if (!format || !limit.allows(format->width, format->height)) {
        return std::nullopt;
    }
    if (header.biCompression == bit_fields) {
        format->channel_masks = {reader.read<DWORD>(), reader.read<DWORD>(), reader.read<DWORD>()};
    }
    return decode_pixels(*format, header.biCompression, file.subspan(pixel_offset));
}

}  // namespace platform
