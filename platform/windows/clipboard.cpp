/*
 * Keeps clipboard data as blocks of bytes and exchanges text with the display. A block begins in
 * `loose_`, made by `allocate`, and moves to `contents_` through `set`; the address of its bytes
 * is its handle throughout. Text is fetched from the display when `get` first asks for it and is
 * dropped by `close`, while other formats stay until they are emptied or replaced. `get`, `set`
 * and `empty` need an `open` before them.
 */
#include "platform/windows/clipboard.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <utility>

#include "platform/api/characters.h"
#include "platform/windows/window_system.h"

namespace platform {
namespace {

constexpr UINT text_formats[] = {CF_TEXT, CF_UNICODETEXT};

bool is_text(UINT format) { return std::ranges::count(text_formats, format) != 0; }

// The terminating zero is part of the block, so two UTF-16 units become 6 bytes, and even empty
// text gives a block that is not empty.
template <class Char>
std::vector<std::byte> terminated_bytes(const std::basic_string<Char>& text) {
    const auto bytes = std::as_bytes(std::span(text.c_str(), text.size() + 1));
    return {bytes.begin(), bytes.end()};
}

// Ends at the first zero, or takes the whole block if there is none, since `find` then returns
// `npos`. The division drops an incomplete last unit: 5 bytes hold 2 units of `char16_t`.
template <class Char>
std::basic_string<Char> text_in(const std::vector<std::byte>& block) {
    std::basic_string<Char> text(block.size() / sizeof(Char), Char{});
    std::memcpy(text.data(), block.data(), text.size() * sizeof(Char));
    return text.substr(0, text.find(Char{}));
}

std::vector<std::byte> encode(UINT format, const std::u16string& text) {
    if (format == CF_UNICODETEXT) {
        return terminated_bytes(text);
    }
    std::string narrow(text.size(), '\0');
    WideCharToMultiByte(CP_ACP, text, narrow);
    return terminated_bytes(narrow);
}

std::u16string decode(UINT format, const std::vector<std::byte>& block) {
    if (format == CF_UNICODETEXT) {
        return text_in<char16_t>(block);
    }
    const std::string narrow = text_in<char>(block);
    std::u16string text(narrow.size(), u'\0');
    MultiByteToWideChar(CP_ACP, narrow, text);
    return text;
}

}  // namespace

HLOCAL Clipboard::allocate(std::size_t size) {
    // Far beyond any text, and where a negative size ends up.
    constexpr std::size_t max_size = std::size_t{1} << 30U;
    // The limit is 1073741824. A size of -1 passed to `LocalAlloc` arrives as 4294967295 and gets
    // null, as zero does.
    if (size == 0 || size > max_size) {
        return nullptr;
    }
    Block block(size);
    // Moving a vector keeps its buffer, so this address stays valid in `loose_` and later in
    // `contents_`. A copy would leave the caller with a dead handle.
    std::byte* const address = block.data();
    loose_.emplace(address, std::move(block));
    return address;
}

std::size_t Clipboard::size_of(HLOCAL block) const {
    for (const auto& [format, content] : contents_) {
        if (content.data() == block) {
            return content.size();
        }
    }
    const auto loose = loose_.find(block);
    return loose == loose_.end() ? 0 : loose->second.size();
}

bool Clipboard::open() { return !std::exchange(is_open_, true); }

// Dropping the text makes the next session ask the display again, and so see what was copied
// elsewhere in the meantime. It also ends the handles of those text blocks.
bool Clipboard::close() {
    for (const UINT format : text_formats) {
        contents_.erase(format);
    }
    return std::exchange(is_open_, false);
}

bool Clipboard::empty() {
    if (is_open_) {
        contents_.clear();
        display_.set_clipboard_text({});
    }
    return is_open_;
}

HLOCAL Clipboard::get(UINT format) {
    if (!is_open_) {
        return nullptr;
    }
    if (is_text(format) && !contents_.contains(format)) {
        fetch_text(format);
    }
    const auto content = contents_.find(format);
    return content == contents_.end() ? nullptr : content->second.data();
}

bool Clipboard::set(UINT format, HLOCAL block) {
    auto loose = loose_.extract(block);
    if (!loose || !is_open_) {
        return false;
    }
    if (is_text(format)) {
        display_.set_clipboard_text(decode(format, loose.mapped()));
    }
    // The move keeps the caller's handle valid as the content's address. An earlier block of the
    // same format is freed.
    contents_[format] = std::move(loose.mapped());
    return true;
}

// Without text on the display no entry is made, and `get` returns null.
void Clipboard::fetch_text(UINT format) {
    if (const std::optional<std::u16string> text = display_.clipboard_text()) {
        contents_[format] = encode(format, *text);
    }
}

}  // namespace platform

using namespace platform;

HLOCAL LocalAlloc(UINT /*flags*/, UINT size) {
    return has_windows() ? window_system().clipboard.allocate(size) : nullptr;
}

UINT LocalSize(HLOCAL block) {
    return has_windows() ? static_cast<UINT>(window_system().clipboard.size_of(block)) : 0;
}

bool OpenClipboard(HWND /*owner*/) { return has_windows() && window_system().clipboard.open(); }

bool CloseClipboard() { return has_windows() && window_system().clipboard.close(); }

bool EmptyClipboard() { return has_windows() && window_system().clipboard.empty(); }

HLOCAL GetClipboardData(UINT format) {
    return has_windows() ? window_system().clipboard.get(format) : nullptr;
}

bool SetClipboardData(UINT format, HLOCAL block) {
    return has_windows() && window_system().clipboard.set(format, block);
}
