/*
 * Flattens a published window or a `WM_COPYDATA` into one string and parses it back. `join` writes
 * the layout that both share and `split` takes it apart from the front, so the last field may
 * itself contain '-'. A window with process 12, handle 5 and class "A B" becomes
 * "window-12-5-A%20B": its class name is percent-encoded because the string names a folder entry.
 * The bytes of a `WM_COPYDATA` travel in a packet and stay raw.
 */
#include "platform/kernel/instances/instance_messages.h"

#include <charconv>

#include "platform/kernel/percent_encoding.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

constexpr std::string_view window_mark = "window-";
constexpr std::string_view copy_data_mark = "copy-";
constexpr char separator = '-';

/// Both messages are a mark, two numbers and the rest: "mark-1-2-rest".
struct Fields {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    std::string_view rest;
};

std::string join(std::string_view mark, const Fields& fields) {
    return std::string(mark) + std::to_string(fields.first) + separator +
           std::to_string(fields.second) + separator + std::string(fields.rest);
}

// Takes digits and the '-' behind them off the front of `text`. An empty field, a sign, a space or
// a number beyond 64 bits fails. `text` has moved even then, so the caller must drop it.
bool take_number(std::string_view& text, std::uint64_t& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    if (error != std::errc() || !text.starts_with(separator)) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

std::optional<Fields> split(std::string_view mark, std::string_view text) {
    if (!text.starts_with(mark)) {
        return std::nullopt;
    }
    Fields fields{.rest = text.substr(mark.size())};
    // Both calls eat from `fields.rest`, and `&&` runs them left to right, so what is left after
    // the second is the payload.
    const bool complete =
        take_number(fields.rest, fields.first) && take_number(fields.rest, fields.second);
    return complete ? std::optional(fields) : std::nullopt;
}

}  // namespace

std::string encode_window(const PublishedWindow& window) {
    return join(window_mark, {window.process, static_cast<std::uintptr_t>(window.window),
                              percent_encode(to_utf8(window.class_name))});
}

std::optional<PublishedWindow> decode_window(std::string_view entry_name) {
    const auto fields = split(window_mark, entry_name);
    if (!fields) {
        return std::nullopt;
    }
    return PublishedWindow{fields->first, static_cast<HWND>(fields->second),
                           to_utf16(percent_decode(fields->rest))};
}

std::string encode_copy_data(const CopyData& message) {
    return join(copy_data_mark,
                {static_cast<std::uintptr_t>(message.window), message.tag, message.bytes});
}

std::optional<CopyData> decode_copy_data(std::string_view packet) {
    const auto fields = split(copy_data_mark, packet);
    // The limit counts the whole packet, with its mark and numbers, not the payload alone.
    if (!fields || packet.size() > max_packet_size) {
        return std::nullopt;
    }
    // `rest` only points into `packet`, so the bytes are copied to outlive it.
    return CopyData{static_cast<HWND>(fields->first), static_cast<std::uintptr_t>(fields->second),
                    std::string(fields->rest)};
}

}  // namespace platform
