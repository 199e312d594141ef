#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "platform/api/clipboard.h"

namespace platform {

class Display;

/// The clipboard, and the blocks of memory that are made for it. Text lives on the desktop.
class Clipboard {
public:
    explicit Clipboard(Display& display) : display_(display) {}

    HLOCAL allocate(std::size_t size);
    std::size_t size_of(HLOCAL block) const;

    bool open();
    bool close();
    bool empty();
    HLOCAL get(UINT format);
    bool set(UINT format, HLOCAL block);

private:
    using Block = std::vector<std::byte>;

    void fetch_text(UINT format);

    Display& display_;
    bool is_open_ = false;
    /// Allocated and not yet handed over.
    std::map<HLOCAL, Block> loose_;
    std::map<UINT, Block> contents_;
};

}  // namespace platform
