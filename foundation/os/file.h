#pragma once

#include <string_view>

#include "foundation/kerno/streams.h"
#include "platform/api/system.h"

namespace os {

/// An open file, or one with the error "can't open file". Other failures show only in the results.
class File : public kerno::ResourceReaderWriterBase {
public:
    enum class Mode {
        Read,
        /// Creates the file, or empties it.
        Write,
        Append,
        ReadWrite,
    };

    /// The path may begin with a macro.
    File(std::u16string_view path, Mode mode);

    int read(void* buffer, int count) override;
    int write(const void* buffer, int count) override;
    int skip(int distance) override;
    int size() override;
    bool seek(int position) override;
    int position() override;
    void flush();

private:
    /// Null, on which every call fails, once there is an error.
    HANDLE handle() const { return errors().empty() ? handle_.get() : HANDLE{}; }

    UniqueKernelHandle handle_;
};

/// Creates the folder and its missing parents, as far as that can be done.
void create_directories(std::u16string_view path);

}  // namespace os
