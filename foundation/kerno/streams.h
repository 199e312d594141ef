#pragma once

#include <string>
#include <utility>
#include <vector>

// Positions, sizes and counts are in bytes.
namespace kerno {

/// A stream collects its errors instead of throwing: once it has one it does nothing more, so a
/// caller can look once, after a whole sequence of operations.
class ErrorBase {
public:
    virtual ~ErrorBase() = default;

    virtual void add_error(std::u16string text) { errors_.push_back(std::move(text)); }
    const std::vector<std::u16string>& errors() const { return errors_; }

private:
    std::vector<std::u16string> errors_;
};

class StreamReader : public ErrorBase {
public:
    /// Returns how many bytes were read.
    virtual int read(void* buffer, int count) = 0;
    /// Returns how far the position moved.
    virtual int skip(int distance) = 0;
};

class ResourceReader : public StreamReader {
public:
    virtual int size() = 0;
    virtual bool seek(int position) = 0;
    virtual int position() = 0;
};

class StreamWriter : public ErrorBase {
public:
    /// Returns how many bytes were written.
    virtual int write(const void* buffer, int count) = 0;
};

class ResourceWriter : public StreamWriter {
public:
    virtual int size() = 0;
    virtual bool seek(int position) = 0;
    virtual int position() = 0;
};

/// Both at once. Errors reported through either side end up in the reader's list.
class ResourceReaderWriterBase : public ResourceReader, public ResourceWriter {
public:
    const std::vector<std::u16string>& errors() const { return ResourceReader::errors(); }
    void add_error(std::u16string text) override { ResourceReader::add_error(std::move(text)); }
};

}  // namespace kerno
