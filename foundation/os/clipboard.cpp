#include "foundation/os/clipboard.h"

namespace os {

ClipboardReader::ClipboardReader(ClipboardFormat format) : opened_(OpenClipboard(HWND{})) {
    if (opened_) {
        block_ = GetClipboardData(static_cast<UINT>(format));
    }
}

ClipboardReader::~ClipboardReader() {
    if (opened_) {
        CloseClipboard();
    }
}

int ClipboardReader::size() const { return is_valid() ? static_cast<int>(LocalSize(block_)) : 0; }

ClipboardWriter::ClipboardWriter(ClipboardFormat format, int byte_count, bool empty_first)
    : opened_(OpenClipboard(HWND{})), format_(format) {
    if (!opened_) {
        return;
    }
    if (empty_first) {
        EmptyClipboard();
    }
    block_ = LocalAlloc(LMEM_MOVEABLE, byte_count);
}

ClipboardWriter::~ClipboardWriter() {
    if (is_valid()) {
        SetClipboardData(static_cast<UINT>(format_), block_);
    }
    if (opened_) {
        CloseClipboard();
    }
}

}  // namespace os
