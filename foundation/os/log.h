#pragma once

#include <mutex>

#include "foundation/kerno/synchronization.h"
#include "foundation/os/text_ostream_file.h"

namespace os {

/// The process's log. It goes to "%app_full_name%.txt" while the registry value "Log" under
/// "HKEY_CURRENT_USER\Software\Orva" is not 0, which every call looks up anew. Any thread.
kerno::TextOStream<char16_t>& log();

/// A text file that several threads may write to.
template <class Char>
class Log final : public TextOStreamFile<Char> {
public:
    using TextOStreamFile<Char>::TextOStreamFile;

    void write(const Char* begin, const Char* end) override {
        const std::scoped_lock lock(mutex_);
        TextOStreamFile<Char>::write(begin, end);
    }

    void flush() override {
        const std::scoped_lock lock(mutex_);
        TextOStreamFile<Char>::flush();
    }

private:
    kerno::Mutex mutex_;
};

}  // namespace os

namespace kerno {

/// A window is logged as its number.
inline TextOStream<char16_t>& operator<<(TextOStream<char16_t>& stream, HWND window) {
    return stream << static_cast<long>(window);
}

}  // namespace kerno
