/*
 * Offers an XML tree through COM-style DOM interfaces. Each wrapper holds a node handle and a
 * share of the tree, not a copy of the content, so a change made through one shows in the others
 * on that tree. Work starts from an empty `Document`, whose loads put a new tree in place of its
 * old one. Navigation goes through the `hand_out_` functions, which choose the wrapper for a
 * handle and turn an empty handle into a null pointer with S_FALSE.
 */
#include "platform/services/xml/xml_objects.h"

#include <algorithm>

#include <glib.h>

#include "platform/api/xml.h"
#include "platform/kernel/atomic_file.h"
#include "platform/kernel/desktop_paths.h"
#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/utf.h"
#include "platform/services/com_object.h"
#include "platform/services/xml/xml_tree.h"

namespace platform {
namespace {

/// A node, and the tree that keeps it alive.
struct Place {
    // A pugixml handle owns nothing and dangles once its document is gone, so the two members have
    // to travel together.
    std::shared_ptr<XmlTree> tree;
    pugi::xml_node node;
};

// Declared ahead because `Node` hands out `Element`, `Document` and `Attribute`, which themselves
// derive from it.
HRESULT hand_out_node(IXMLDOMNode** out, const Place& place);
HRESULT hand_out_document(IXMLDOMDocument** out, const std::shared_ptr<XmlTree>& tree);
HRESULT hand_out_attribute(IXMLDOMNode** out, const Place& element, pugi::xml_attribute attribute);

// S_FALSE is a success code, so a caller has to look at the pointer or the exact result to learn
// that there is nothing.
template <class Pointer>
HRESULT hand_out_nothing(Pointer* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = nullptr;
    return S_FALSE;
}

// Works on single UTF-16 units. Halves of surrogate pairs are not letters, so a name with a
// character beyond U+FFFF is refused. `a-1` passes and `1a` does not.
bool is_valid_name(std::u16string_view name) {
    const auto may_begin = [](char16_t unit) {
        return g_unichar_isalpha(unit) || unit == u'_' || unit == u':';
    };
    const auto may_follow = [&](char16_t unit) {
        return may_begin(unit) || g_unichar_isdigit(unit) || unit == u'-' || unit == u'.';
    };
    return !name.empty() && may_begin(name.front()) &&
           std::all_of(name.begin(), name.end(), may_follow);
}

// pugixml has no names for these kinds, so they get the fixed names of the DOM.
const char* name_of(pugi::xml_node node) {
    switch (node.type()) {
    case pugi::node_document: return "#document";
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    default: return node.name();
    }
}

// Keeps the parent and no list of its own: each call walks the children anew. Nodes appended later
// are therefore seen, and a loop over all indexes takes quadratic time.
class ChildList final : public ComObject<IXMLDOMNodeList> {
public:
    explicit ChildList(Place parent) : parent_(std::move(parent)) {}

    HRESULT get_item(int index, IXMLDOMNode** node) override {
        // A negative index starts from an empty handle, and one that is too large runs into one;
        // both end in null and S_FALSE.
        pugi::xml_node child = index < 0 ? pugi::xml_node() : first();
        for (; child && index > 0; --index) {
            child = child.next_sibling();
        }
        return hand_out_node(node, {parent_.tree, child});
    }

    HRESULT get_length(int* length) override {
        if (length == nullptr) {
            return E_INVALIDARG;
        }
        *length = 0;
        for (pugi::xml_node child = first(); child; child = child.next_sibling()) {
            ++*length;
        }
        return S_OK;
    }

private:
    pugi::xml_node first() const { return parent_.tree->first_child(parent_.node); }

    Place parent_;
};

class AttributeMap final : public ComObject<IXMLDOMNamedNodeMap> {
public:
    explicit AttributeMap(Place element) : element_(std::move(element)) {}

    HRESULT getNamedItem(std::u16string_view name, IXMLDOMNode** attribute) override {
        return hand_out_attribute(attribute, element_,
                                  element_.node.attribute(to_utf8(name).c_str()));
    }

private:
    Place element_;
};

/// What every kind of node can do. `Place` is a base so that a node that comes back as an
/// interface can be asked where it is.
template <class... Interfaces>
class Node : public ComObject<Interfaces...>, public Place {
public:
    explicit Node(Place place) : Place(std::move(place)) {}

    HRESULT get_nodeName(BSTR* name) override { return hand_out(name, to_utf16(name_of(node))); }

    HRESULT get_nodeValue(BSTR* value) override {
        // These two answer null and S_FALSE, which differs from a text or comment whose value is
        // an empty string.
        const bool has_none =
            node.type() == pugi::node_element || node.type() == pugi::node_document;
        return has_none ? hand_out_nothing(value) : hand_out(value, to_utf16(node.value()));
    }

    HRESULT get_firstChild(IXMLDOMNode** child) override {
        return hand_out_node(child, {tree, tree->first_child(node)});
    }

    HRESULT get_nextSibling(IXMLDOMNode** sibling) override {
        return hand_out_node(sibling, {tree, tree->next_sibling(node)});
    }

    HRESULT get_childNodes(IXMLDOMNodeList** children) override {
        return hand_out<ChildList>(children, Place{tree, node});
    }

    HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) override {
        return node.type() == pugi::node_element
                   ? hand_out<AttributeMap>(attributes, Place{tree, node})
                   : hand_out_nothing(attributes);
    }

    // The answer follows this node's own tree. After the document it came from has loaded
    // something else, it still gives a document over the old tree.
    HRESULT get_ownerDocument(IXMLDOMDocument** document) override {
        return node == tree->document() ? hand_out_nothing(document)
                                        : hand_out_document(document, tree);
    }

    HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) override {
        // Clears the result first, so that a failure leaves null in it. A caller may pass null
        // here, and the return value is ignored for that reason.
        hand_out_nothing(appended);
        // The cast crosses from the interface to the `Place` base of the same object. It gives
        // null for a null child and for an object that is not one of these wrappers.
        const auto* moved = dynamic_cast<const Place*>(child);
        if (moved == nullptr || !tree->append(node, moved->node)) {
            return E_FAIL;
        }
        return appended == nullptr ? S_OK : hand_out_node(appended, *moved);
    }
};

class Attribute final : public Node<IXMLDOMNode> {
public:
    // The inherited node stays empty, so `get_attributes` finds none, while the tree is kept for
    // the attribute's handle and for `get_ownerDocument`.
    Attribute(const Place& element, pugi::xml_attribute attribute)
        : Node({element.tree, {}}), attribute_(attribute) {}

    HRESULT get_nodeName(BSTR* name) override {
        return hand_out(name, to_utf16(attribute_.name()));
    }
    HRESULT get_nodeValue(BSTR* value) override {
        return hand_out(value, to_utf16(attribute_.value()));
    }

private:
    pugi::xml_attribute attribute_;
};

class Element final : public Node<IXMLDOMElement, IXMLDOMNode> {
public:
    using Node::Node;

    HRESULT setAttribute(std::u16string_view name, std::u16string_view value) override {
        if (!is_valid_name(name)) {
            return E_INVALIDARG;
        }
        const std::string key = to_utf8(name);
        // An existing attribute is reused, so a name does not occur twice. If appending fails, the
        // handle is empty and `set_value` returns false, which becomes E_FAIL.
        pugi::xml_attribute attribute = node.attribute(key.c_str());
        if (!attribute) {
            attribute = node.append_attribute(key.c_str());
        }
        return attribute.set_value(to_utf8(value).c_str()) ? S_OK : E_FAIL;
    }
};

class Document final : public Node<IXMLDOMDocument, IXMLDOMNode> {
public:
    explicit Document(const std::shared_ptr<XmlTree>& contents)
        : Node({contents, contents->document()}) {}

    // These options can only be switched off, which changes nothing; switching one on gives
    // E_INVALIDARG. `load` has done all its work when it returns.
    HRESULT put_async(bool on) override { return refuse(on); }
    HRESULT put_resolveExternals(bool on) override { return refuse(on); }
    HRESULT put_validateOnParse(bool on) override { return refuse(on); }

    // A path that cannot be resolved, a file that cannot be read and bytes that do not parse all
    // reach `adopt` as null, so each of them also discards the previous content.
    HRESULT load(std::u16string_view device_path, bool* loaded) override {
        const auto path = path_for_reading(device_path);
        const auto bytes = path ? read_whole_file(*path) : std::nullopt;
        return adopt(bytes ? XmlTree::from_bytes(*bytes) : nullptr, loaded);
    }

    HRESULT loadXML(std::u16string_view text, bool* loaded) override {
        return adopt(XmlTree::from_text(text), loaded);
    }

    HRESULT save(std::u16string_view device_path) override {
        const auto path = path_for_writing(device_path);
        return path && !replace_file(*path, tree->to_bytes()) ? S_OK : E_FAIL;
    }

    HRESULT createElement(std::u16string_view name, IXMLDOMElement** element) override {
        if (!is_valid_name(name)) {
            hand_out_nothing(element);
            return E_INVALIDARG;
        }
        // The element shares this document's tree from the start; `appendChild` gives it its place
        // there.
        return hand_out<Element>(element, Place{tree, tree->create_element(to_utf8(name))});
    }

private:
    static HRESULT refuse(bool on) { return on ? E_INVALIDARG : S_OK; }

    /// A failed load leaves the document empty. Nodes handed out before keep the old tree.
    HRESULT adopt(const std::shared_ptr<XmlTree>& parsed, bool* loaded) {
        // Both members change together, as the old handle would point into a tree that this may
        // just have freed. `tree` is never null, so the other methods work after a failed load as
        // well.
        tree = parsed ? parsed : std::make_shared<XmlTree>();
        node = tree->document();
        if (loaded != nullptr) {
            *loaded = parsed != nullptr;
        }
        // A failed load is S_FALSE and not an error code; `loaded` tells the same.
        return parsed ? S_OK : S_FALSE;
    }
};

// Elements need their own wrapper for `setAttribute`; the other kinds share the plain one.
HRESULT hand_out_node(IXMLDOMNode** out, const Place& place) {
    if (!place.node) {
        return hand_out_nothing(out);
    }
    return place.node.type() == pugi::node_element ? hand_out<Element>(out, place)
                                                   : hand_out<Node<IXMLDOMNode>>(out, place);
}

// The wrapper shares the tree but has its own pointer to it, so a load through it leaves other
// documents on that tree as they were.
HRESULT hand_out_document(IXMLDOMDocument** out, const std::shared_ptr<XmlTree>& tree) {
    return hand_out<Document>(out, tree);
}

HRESULT hand_out_attribute(IXMLDOMNode** out, const Place& element, pugi::xml_attribute attribute) {
    return attribute ? hand_out<Attribute>(out, element, attribute) : hand_out_nothing(out);
}

}  // namespace

// Starts with an empty tree, so that elements can be created and appended without any load.
HRESULT create_xml_document(IUnknown** document) {
    return hand_out<Document>(document, std::make_shared<XmlTree>());
}

}  // namespace platform
