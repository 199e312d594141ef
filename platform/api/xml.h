#pragma once

#include <string_view>

#include "platform/api/com.h"

// Where there is no such node, a call gives null and `S_FALSE`. Any node keeps its document alive.

constexpr GUID CLSID_DOMDocument{
    0x2933BF90, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

class IXMLDOMDocument;
class IXMLDOMNamedNodeMap;
class IXMLDOMNodeList;

class IXMLDOMNode : public IUnknown {
public:
    static constexpr GUID iid{
        0x2933BF80, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

    /// A tag name, "#text", "#comment", or a processing instruction's target.
    virtual HRESULT get_nodeName(BSTR* name) = 0;
    virtual HRESULT get_nodeValue(BSTR* value) = 0;
    virtual HRESULT get_firstChild(IXMLDOMNode** child) = 0;
    virtual HRESULT get_nextSibling(IXMLDOMNode** sibling) = 0;
    virtual HRESULT get_childNodes(IXMLDOMNodeList** children) = 0;
    virtual HRESULT get_attributes(IXMLDOMNamedNodeMap** attributes) = 0;
    virtual HRESULT get_ownerDocument(IXMLDOMDocument** document) = 0;
    virtual HRESULT appendChild(IXMLDOMNode* child, IXMLDOMNode** appended) = 0;
};

class IXMLDOMNodeList : public IUnknown {
public:
    static constexpr GUID iid{
        0x2933BF82, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

    virtual HRESULT get_item(int index, IXMLDOMNode** node) = 0;
    virtual HRESULT get_length(int* length) = 0;
};

class IXMLDOMNamedNodeMap : public IUnknown {
public:
    static constexpr GUID iid{
        0x2933BF83, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

    virtual HRESULT getNamedItem(std::u16string_view name, IXMLDOMNode** attribute) = 0;
};

class IXMLDOMElement : public IXMLDOMNode {
public:
    static constexpr GUID iid{
        0x2933BF86, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

    virtual HRESULT setAttribute(std::u16string_view name, std::u16string_view value) = 0;
};

class IXMLDOMDocument : public IXMLDOMNode {
public:
    static constexpr GUID iid{
        0x2933BF81, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

    /// Loading is always synchronous, unvalidated and blind to external entities: these accept
    /// only false.
    virtual HRESULT put_async(bool on) = 0;
    virtual HRESULT put_resolveExternals(bool on) = 0;
    virtual HRESULT put_validateOnParse(bool on) = 0;

    virtual HRESULT load(std::u16string_view device_path, bool* loaded) = 0;
    virtual HRESULT loadXML(std::u16string_view text, bool* loaded) = 0;
    /// Replaces the file atomically: after a failure or a crash the old one is still whole.
    virtual HRESULT save(std::u16string_view device_path) = 0;
    virtual HRESULT createElement(std::u16string_view name, IXMLDOMElement** element) = 0;
};
