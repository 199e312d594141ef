/*
 * Keeps an XML document in pugixml with one extra element hidden at its top level, under which new
 * elements wait until they are appended. Both factories parse first and then correct the
 * declaration, because output is written as UTF-8 whatever the input was. Walking and counting
 * start behind the hidden element, so code that walks the top level through pugixml directly would
 * meet it.
 */
#include "platform/services/xml/xml_tree.h"

#include <sstream>

#include "platform/kernel/charsets.h"
#include "platform/kernel/utf.h"

namespace platform {
namespace {

constexpr unsigned parse_options =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_declaration;

}  // namespace

// `document_` must be declared before `unattached_`, because the hidden element is created in it
// here.
XmlTree::XmlTree() : unattached_(document_.append_child(pugi::node_element)) {}

std::shared_ptr<XmlTree> XmlTree::from_bytes(std::string_view bytes) {
    auto tree = std::make_shared<XmlTree>();
    auto used = tree->parse(bytes, pugi::encoding_auto);
    // The parser takes every encoding that it does not know for UTF-8.
    if (const auto declared = tree->declared_encoding();
        used == pugi::encoding_utf8 && declared && !is_valid_utf8(bytes)) {
        // This parse replaces the whole first tree, so `used` and the nodes both describe the
        // converted bytes from here on.
        used = tree->parse(convert_charset(bytes, declared.value(), utf8_charset).value_or(""),
                           pugi::encoding_utf8);
    }
    tree->declare_utf8();
    return used ? tree : nullptr;
}

std::shared_ptr<XmlTree> XmlTree::from_text(std::u16string_view text) {
    auto tree = std::make_shared<XmlTree>();
    const auto used = tree->parse(to_utf8(text), pugi::encoding_utf8);
    tree->declare_utf8();
    return used ? tree : nullptr;
}

std::string XmlTree::to_bytes() const {
    std::ostringstream bytes;
    // Printing `document_` itself would write the hidden element and everything waiting in it.
    for (auto node = first_child(document_); node; node = node.next_sibling()) {
        node.print(bytes, "  ", pugi::format_indent, pugi::encoding_utf8);
    }
    return std::move(bytes).str();
}

pugi::xml_node XmlTree::first_child(pugi::xml_node parent) const {
    return parent == document_ ? unattached_.next_sibling() : parent.first_child();
}

// Waiting elements are siblings only by storage, so one that is not yet appended reports no next
// sibling.
pugi::xml_node XmlTree::next_sibling(pugi::xml_node node) const {
    return node.parent() == unattached_ ? pugi::xml_node() : node.next_sibling();
}

pugi::xml_node XmlTree::create_element(const std::string& name) {
    return unattached_.append_child(name.c_str());
}

// The existing root counts as well, so moving it to the document's end is refused too. Otherwise
// pugixml decides, and the empty node it returns for an impossible move becomes false.
bool XmlTree::append(pugi::xml_node parent, pugi::xml_node child) {
    const bool second_root =
        parent == document_ && child.type() == pugi::node_element && root_element_count() > 0;
    return !second_root && parent.append_move(child);
}

std::optional<pugi::xml_encoding> XmlTree::parse(std::string_view bytes,
                                                 pugi::xml_encoding encoding) {
    const auto result = document_.load_buffer(bytes.data(), bytes.size(), parse_options, encoding);
    // Loading discards all earlier nodes, the hidden element included, so a new one has to go in
    // front before the roots are counted.
    unattached_ = document_.prepend_child(pugi::node_element);
    return result && root_element_count() == 1 ? std::optional(result.encoding) : std::nullopt;
}

int XmlTree::root_element_count() const {
    int count = 0;
    for (auto node = first_child(document_); node; node = node.next_sibling()) {
        count += node.type() == pugi::node_element ? 1 : 0;
    }
    return count;
}

pugi::xml_attribute XmlTree::declared_encoding() const {
    const pugi::xml_node first = first_child(document_);
    return first.type() == pugi::node_declaration ? first.attribute("encoding")
                                                  : pugi::xml_attribute();
}

void XmlTree::declare_utf8() { declared_encoding().set_value(std::string(utf8_charset).c_str()); }

}  // namespace platform
