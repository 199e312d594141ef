#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// What a request says before its body. Nothing that goes in can break out of its line.
class RequestHead {
public:
    struct Header {
        std::string name;
        std::string value;
    };

    /// False, with nothing changed, for what the protocol does not allow there.
    bool set_verb(std::string_view verb);
    /// Replaces the header of that name; an empty value means that none is sent.
    bool set_header(std::string_view name, std::string_view value);
    /// `set_header` for each line of "Name: value".
    bool set_headers(std::string_view lines);

    const std::string& verb() const { return verb_; }
    const std::vector<Header>& headers() const { return headers_; }

private:
    std::string verb_ = "GET";
    std::vector<Header> headers_;
};

}  // namespace platform
