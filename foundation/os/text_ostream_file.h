#pragma once

#include "foundation/kerno/text_ostream.h"
#include "foundation/os/file.h"

namespace os {

/// Writes a new text file that begins with the byte-order mark.
template <class Char>
class TextOStreamFile : public kerno::TextOStream<Char> {
public:
    explicit TextOStreamFile(std::u16string_view path) : file_(path, File::Mode::Write) {
        constexpr Char byte_order_mark = 0xFEFF;
        file_.write(&byte_order_mark, sizeof byte_order_mark);
    }

    void write(const Char* begin, const Char* end) override {
        file_.write(begin, static_cast<int>((end - begin) * sizeof(Char)));
    }
    void flush() override { file_.flush(); }

private:
    File file_;
};

}  // namespace os
