/*
 * Collects a whole compressed picture from the caller's callback in memory, picks a decoder by the
 * first byte and hands the decoded pixels to the running device as a bitmap. Bad arguments or no
 * device end the call before any data is asked for; a file that is empty or does not decode gives
 * E_FAIL.
 */
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/api/imaging.h"
#include "platform/graphics/decoders/decoders.h"
#include "platform/graphics/graphics.h"

using namespace platform;

namespace {

/// Room for the largest sane picture, uncompressed.
constexpr std::size_t max_file_size = std::size_t{65} << 20U;

std::vector<BYTE> read_file(const DecompressImageInfo& info) {
    std::vector<BYTE> file;
    const auto room = static_cast<DWORD>(info.buffer.size());
    // The limit is checked before a read, not after, so the last chunk may carry the file past it
    // by up to one buffer.
    while (file.size() < max_file_size) {
        const DWORD count = info.pfnGetData(info.buffer.data(), room, info.lParam);
        if (count == 0) {
            break;
        }
        // The count is the callback's word, so it is capped at the buffer's size; a larger one
        // would copy from beyond its end.
        file.insert(file.end(), info.buffer.begin(), info.buffer.begin() + std::min(count, room));
    }
    return file;
}

std::optional<Surface> decode(std::span<const BYTE> file, SizeLimit limit) {
    if (file.empty()) {
        return std::nullopt;
    }
    switch (file.front()) {
    case 'B': return decode_bmp(file, limit);
    case 'G': return decode_gif(file, limit);
    default: return decode_jpeg(file, limit);
    }
}

}  // namespace

HRESULT DecompressImageIndirect(const DecompressImageInfo& info) {
    Graphics* graphics = Graphics::current();
    if (!graphics || info.dwSize != sizeof(info) || !info.phBM || !info.pfnGetData) {
        return E_INVALIDARG;
    }
    auto picture = decode(read_file(info), {info.iMaxWidth, info.iMaxHeight});
    if (!picture) {
        return E_FAIL;
    }
    *info.phBM = graphics->create_bitmap(std::move(*picture));
    return S_OK;
}
