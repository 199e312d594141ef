#include "foundation/os/log.h"

#include <memory>

#include "foundation/os/registry.h"

namespace os {
namespace {

using Stream = kerno::TextOStream<char16_t>;

/// Stands before the log file or the empty stream, so that one thread can switch between them
/// while another is in the middle of a line.
class LogSwitch final : public Stream {
public:
    void turn(bool on) {
        const std::scoped_lock lock(mutex_);
        if (on == on_) {
            return;
        }
        on_ = on;
        if (on) {
            stream_ = std::make_shared<Log<char16_t>>(u"%app_full_name%.txt");
        } else {
            stream_ = std::make_shared<kerno::TextOStreamEmpty<char16_t>>();
        }
    }

    void write(const char16_t* begin, const char16_t* end) override {
        current()->write(begin, end);
    }
    void flush() override { current()->flush(); }

private:
    std::shared_ptr<Stream> current() {
        const std::scoped_lock lock(mutex_);
        return stream_;
    }

    kerno::Mutex mutex_;
    bool on_ = false;
    std::shared_ptr<Stream> stream_ = std::make_shared<kerno::TextOStreamEmpty<char16_t>>();
};

}  // namespace

kerno::TextOStream<char16_t>& log() {
    static LogSwitch stream;
    DWORD wanted = 0;
    registry_read_dword(u"HKEY_CURRENT_USER\\Software\\Orva", u"Log", wanted);
    stream.turn(wanted != 0);
    return stream;
}

}  // namespace os
