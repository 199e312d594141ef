#pragma once

#include <string>
#include <string_view>

#include "foundation/kerno/text.h"
#include "foundation/os/com_ptr.h"
#include "platform/api/xml.h"

namespace os {

/// A document or any node in it; copies share the node. The empty node is what every failure gives,
/// and everything fails quietly on it, so a chain of calls needs one check at most.
class XmlNode : public ComPtr<IXMLDOMNode> {
public:
    static XmlNode create_document();
    /// The path may begin with a macro.
    static XmlNode load(std::u16string_view path);
    static XmlNode parse(std::u16string_view text);

    /// Only a document can be saved. A failure leaves the old file whole.
    bool save(std::u16string_view path) const;

    /// The first child of that name.
    XmlNode child(std::u16string_view name) const;
    /// Both count every child, comments and text too.
    XmlNode child_at(int index) const;
    int child_count() const;
    /// Appends a new element.
    XmlNode append_child(std::u16string_view name) const;

    bool get_attribute_text(std::u16string_view name, std::u16string& text) const;
    void set_attribute_text(std::u16string_view name, std::u16string_view text) const;

    /// False, with a string or a flag left alone, when the attribute is missing or is no such
    /// value.
    bool get_attribute(std::u16string_view name, auto& value) const {
        std::u16string text;
        return get_attribute_text(name, text) &&
               kerno::from_text(value, text.c_str(), text.c_str() + text.size()) != nullptr;
    }

    void set_attribute(std::u16string_view name, const auto& value) const {
        set_attribute_text(name, kerno::concat(value));
    }

private:
    ComPtr<IXMLDOMNodeList> children() const;
};

}  // namespace os
