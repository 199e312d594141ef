#include "foundation/os/log.h"

#include <memory>
#include <shared_mutex>
#include <utility>

#include "foundation/os/registry.h"

namespace os {
namespace {

using Stream = kerno::TextOStream<char16_t>;

bool is_log_wanted() {
    DWORD wanted = 0;
    registry_read_dword(u"HKEY_CURRENT_USER\\Software\\Orva", u"Log", wanted);
    return wanted != 0;
}

/// Stands before the log file or the empty stream, so that one thread can switch between them
/// while another is in the middle of a line.
class LogSwitch final : public Stream {
public:
    /// Waits for the writes under way: the file cannot be made anew while one keeps it open.
    void follow_registry() {
        const std::scoped_lock lock(mutex_);
        const bool on = is_log_wanted();
        if (std::exchange(on_, on) == on) {
            return;
        }
        if (on) {
            stream_ = std::make_unique<Log<char16_t>>(u"%app_full_name%.txt");
        } else {
            stream_ = std::make_unique<kerno::TextOStreamEmpty<char16_t>>();
        }
    }

    void write(const char16_t* begin, const char16_t* end) override {
        const std::shared_lock lock(mutex_);
        stream_->write(begin, end);
    }

    void flush() override {
        const std::shared_lock lock(mutex_);
        stream_->flush();
    }

private:
    std::shared_mutex mutex_;
    bool on_ = false;
    std::unique_ptr<Stream> stream_ = std::make_unique<kerno::TextOStreamEmpty<char16_t>>();
};

}  // namespace

kerno::TextOStream<char16_t>& log() {
    static LogSwitch stream;
    stream.follow_registry();
    return stream;
}

}  // namespace os
