// A WebDAV reply body read as XML. Elements are found by the "DAV:" namespace and their local
// name, whatever prefix the server bound to it; an element's text is the text of it and its
// descendants with white space at both ends removed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <libxml/tree.h>

class DavXmlReply {
public:
    DavXmlReply() = default;
    ~DavXmlReply();
    DavXmlReply(const DavXmlReply&) = delete;
    DavXmlReply& operator=(const DavXmlReply&) = delete;

    // Replaces what was loaded; false when the text is not well-formed XML (ErrorCode and
    // ErrorText say why), or when stopped() turned true before it was read to its end. External
    // entities and network access are never used.
    bool Load(const std::string& text, const std::function<bool()>& stopped = nullptr);

    // The DAV elements of that local name in the whole document, in document order.
    std::vector<xmlNode*> Elements(const char* localName) const;
    // The DAV elements of that local name among the node's children.
    static std::vector<xmlNode*> Children(const xmlNode* node, const char* localName);
    // The text of the only DAV element of that name in the document; false for none or several.
    bool OnlyElementText(const char* localName, std::wstring& out) const;
    static std::wstring Text(const xmlNode* node);

    int ErrorCode() const { return m_errorCode; }
    const std::string& ErrorText() const { return m_errorText; }

private:
    xmlDoc* m_document = nullptr;
    int m_errorCode = 0;
    std::string m_errorText;
};
