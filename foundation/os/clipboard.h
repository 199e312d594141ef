#pragma once

#include "foundation/kerno/nocopy.h"
#include "platform/api/clipboard.h"

// The clipboard is open for the life of a reader or a writer, so there is one of them at a time.
namespace os {

enum class ClipboardFormat : UINT {
    Bitmap = CF_DIB,
    Riff = CF_RIFF,
    Text = CF_TEXT,
    UnicodeText = CF_UNICODETEXT,
};

class ClipboardReader : kerno::Nocopy {
public:
    explicit ClipboardReader(ClipboardFormat format);
    ~ClipboardReader();

    /// Whether the clipboard holds the format.
    bool is_valid() const { return block_ != nullptr; }
    /// In bytes.
    int size() const;
    const void* data() const { return block_; }

private:
    bool opened_;
    HLOCAL block_ = nullptr;
};

/// What the caller has put into `data` goes onto the clipboard when the writer ends.
class ClipboardWriter : kerno::Nocopy {
public:
    ClipboardWriter(ClipboardFormat format, int byte_count, bool empty_first);
    ~ClipboardWriter();

    bool is_valid() const { return block_ != nullptr; }
    void* data() const { return block_; }

private:
    bool opened_;
    ClipboardFormat format_;
    HLOCAL block_ = nullptr;
};

}  // namespace os
