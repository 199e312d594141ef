#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform {

/// The nodes of one document, with the elements that were created for it but not yet appended.
/// A node stays valid for as long as the tree lives.
class XmlTree {
public:
    XmlTree();

    /// Both are null unless the input parses and has exactly one root element. No entity that a
    /// document type declares is ever resolved. Bytes may be in any encoding that they declare.
    static std::shared_ptr<XmlTree> from_bytes(std::string_view bytes);
    static std::shared_ptr<XmlTree> from_text(std::u16string_view text);

    /// In UTF-8.
    std::string to_bytes() const;

    pugi::xml_node document() const { return document_; }
    pugi::xml_node first_child(pugi::xml_node parent) const;
    pugi::xml_node next_sibling(pugi::xml_node node) const;

    pugi::xml_node create_element(const std::string& name);
    /// Moves `child`; false if it cannot stand there.
    bool append(pugi::xml_node parent, pugi::xml_node child);

private:
    /// Returns the encoding that was used, nothing on failure.
    std::optional<pugi::xml_encoding> parse(std::string_view bytes, pugi::xml_encoding encoding);
    int root_element_count() const;
    pugi::xml_attribute declared_encoding() const;
    /// Keeps a declaration true of what `to_bytes` writes.
    void declare_utf8();

    pugi::xml_document document_;
    /// Parent of the elements not yet appended. It is the document's hidden first child, because
    /// nodes can only move within one document.
    pugi::xml_node unattached_;
};

}  // namespace platform
