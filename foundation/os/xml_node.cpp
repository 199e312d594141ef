/*
 * Wraps XML documents and their nodes in one handle type and turns the result codes of the
 * interfaces into empty handles, false or zero. Loading and parsing both start from a newly
 * created document and hand it on only if it was filled. A handle holds the plain node interface,
 * so work that belongs to a document or an element first asks for that interface and does nothing
 * without it. Edits go straight into the shared tree, which a later save writes out from its
 * document node.
 */
#include "foundation/os/xml_node.h"

#include "foundation/os/com_string.h"
#include "foundation/os/path_macros.h"

namespace os {
namespace {

template <class Interface>
ComPtr<Interface> as(const XmlNode& node) {
    ComPtr<Interface> result;
    result.query_from(node.get());
    return result;
}

// Text that starts with anything but the opening mark, even a blank, comes back whole. `<?xml
// version="1.0"?><a/>` becomes `<a/>`. The result is a view into the caller's text.
std::u16string_view without_declaration(std::u16string_view text) {
    constexpr std::u16string_view end_mark = u"?>";
    // In the bare text `<?>` both marks share one question mark, so the end mark is found at 1.
    // Its length of 3 is what keeps it from being cut.
    constexpr std::size_t shortest = 5;
    const std::size_t end = text.find(end_mark);
    if (text.size() >= shortest && text.starts_with(u"<?") && end != std::u16string_view::npos) {
        text.remove_prefix(end + end_mark.size());
    }
    return text;
}

}  // namespace

XmlNode XmlNode::create_document() {
    XmlNode document;
    document.create_instance(CLSID_DOMDocument, nullptr, CLSCTX_ALL);
    return document;
}

XmlNode XmlNode::load(std::u16string_view path) {
    const XmlNode node = create_document();
    const auto document = as<IXMLDOMDocument>(node);
    bool loaded = false;
    if (document.is_valid()) {
        // Loading is asynchronous by default and could return before the document is there.
        document->put_async(false);
        // The call can return a success code for text that is not well formed and say so only in
        // the flag, so both have to agree.
        loaded = SUCCEEDED(document->load(expand_path_macros(path), &loaded)) && loaded;
    }
    return loaded ? node : XmlNode();
}

XmlNode XmlNode::parse(std::u16string_view text) {
    const XmlNode node = create_document();
    const auto document = as<IXMLDOMDocument>(node);
    bool loaded = false;
    // The options must be set before the text is loaded. With them, no external entity is fetched
    // and nothing is checked against a document type. The first failure stops the chain.
    const bool succeeded = document.is_valid() && SUCCEEDED(document->put_async(false)) &&
                           SUCCEEDED(document->put_resolveExternals(false)) &&
                           SUCCEEDED(document->put_validateOnParse(false)) &&
                           SUCCEEDED(document->loadXML(without_declaration(text), &loaded));
    return succeeded && loaded ? node : XmlNode();
}

bool XmlNode::save(std::u16string_view path) const {
    const auto document = as<IXMLDOMDocument>(*this);
    return document.is_valid() && SUCCEEDED(document->save(expand_path_macros(path)));
}

XmlNode XmlNode::child(std::u16string_view name) const {
    XmlNode node;
    if (is_valid()) {
        get()->get_firstChild(node.put());
    }
    // Ends at a match or after the last sibling, when node is empty, so node is the answer either
    // way. A child whose name cannot be read is passed over.
    while (node.is_valid()) {
        ComString node_name;
        if (SUCCEEDED(node->get_nodeName(node_name.put())) && node_name.view() == name) {
            break;
        }
        // The sibling goes into a second handle because node is the object being asked for it.
        XmlNode next;
        node->get_nextSibling(next.put());
        node = next;
    }
    return node;
}

XmlNode XmlNode::child_at(int index) const {
    XmlNode node;
    if (const auto list = children(); list.is_valid()) {
        list->get_item(index, node.put());
    }
    return node;
}

int XmlNode::child_count() const {
    const auto list = children();
    int count = 0;
    return list.is_valid() && SUCCEEDED(list->get_length(&count)) ? count : 0;
}

XmlNode XmlNode::append_child(std::u16string_view name) const {
    // Only a document can create elements. A document has no owner document, so this node is first
    // tried as one, and its owner is asked for only when that fails.
    auto document = as<IXMLDOMDocument>(*this);
    if (is_valid() && !document.is_valid()) {
        get()->get_ownerDocument(document.put());
    }
    ComPtr<IXMLDOMElement> element;
    XmlNode appended;
    if (document.is_valid() && SUCCEEDED(document->createElement(name, element.put()))) {
        get()->appendChild(element.get(), appended.put());
    }
    return appended;
}

bool XmlNode::get_attribute_text(std::u16string_view name, std::u16string& text) const {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    XmlNode attribute;
    ComString value;
    // Compared with S_OK because a missing map or attribute is reported as S_FALSE, which
    // SUCCEEDED would accept, and the next call would then go through an empty pointer.
    const bool found = is_valid() && get()->get_attributes(attributes.put()) == S_OK &&
                       attributes->getNamedItem(name, attribute.put()) == S_OK &&
                       SUCCEEDED(attribute->get_nodeValue(value.put()));
    if (found) {
        text = value.view();
    }
    return found;
}

void XmlNode::set_attribute_text(std::u16string_view name, std::u16string_view text) const {
    if (const auto element = as<IXMLDOMElement>(*this); element.is_valid()) {
        element->setAttribute(name, text);
    }
}

ComPtr<IXMLDOMNodeList> XmlNode::children() const {
    ComPtr<IXMLDOMNodeList> list;
    if (is_valid()) {
        get()->get_childNodes(list.put());
    }
    return list;
}

}  // namespace os
