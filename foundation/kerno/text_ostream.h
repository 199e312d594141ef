#pragma once

#include "foundation/kerno/nocopy.h"
#include "foundation/kerno/text.h"

namespace kerno {

/// Where text goes. Failures are not reported.
template <class Char>
class TextOStream : Nocopy {
public:
    virtual ~TextOStream() = default;

    virtual void write(const Char* begin, const Char* end) = 0;
    virtual void flush() = 0;
};

template <class Char>
class TextOStreamEmpty final : public TextOStream<Char> {
public:
    void write(const Char* /*begin*/, const Char* /*end*/) override {}
    void flush() override {}
};

/// Writes the value's text in one piece.
template <HasText T>
TextOStream<char16_t>& operator<<(TextOStream<char16_t>& stream, const T& value) {
    const std::u16string text = concat(value);
    stream.write(text.data(), text.data() + text.size());
    return stream;
}

}  // namespace kerno
