#include "DavXmlReply.h"
#include "Utf8.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include <libxml/parser.h>

#include "Converters/QzText.h"

namespace {

constexpr const char kDavNamespace[] = "DAV:";
constexpr size_t kPiece = 1u << 20;
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOWARNING | XML_PARSE_NOERROR;

bool IsDavElement(const xmlNode* node, const char* localName)
{
    return node->type == XML_ELEMENT_NODE && node->ns && node->ns->href &&
           std::strcmp(reinterpret_cast<const char*>(node->ns->href), kDavNamespace) == 0 &&
           std::strcmp(reinterpret_cast<const char*>(node->name), localName) == 0;
}

void CollectDescendants(const xmlNode* node, const char* localName, std::vector<xmlNode*>& out)
{
    for (xmlNode* child = node->children; child; child = child->next) {
        if (IsDavElement(child, localName)) out.push_back(child);
        CollectDescendants(child, localName, out);
    }
}

}  // namespace

DavXmlReply::~DavXmlReply()
{
    if (m_document) xmlFreeDoc(m_document);
}

bool DavXmlReply::Load(const std::string& text, const std::function<bool()>& stopped)
{
    // The library must be set up once before threads use it.
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    if (m_document) xmlFreeDoc(m_document);
    m_document = nullptr;
    m_errorCode = 0;
    m_errorText.clear();
    xmlParserCtxt* parser = xmlCreatePushParserCtxt(nullptr, nullptr, nullptr, 0, nullptr);
    if (!parser) {
        m_errorCode = XML_ERR_NO_MEMORY;
        m_errorText = "The reply could not be read.";
        return false;
    }
    xmlCtxtUseOptions(parser, kParseOptions);
    // Read a piece at a time, so that a large reply whose reader was stopped ends between two.
    bool stop = false;
    for (size_t at = 0;; at += kPiece) {
        if (stopped && stopped()) {
            stop = true;
            break;
        }
        const size_t size = std::min(kPiece, text.size() - at);
        const bool last = at + size == text.size();
        xmlParseChunk(parser, text.data() + at, static_cast<int>(size), last);
        if (last || parser->disableSAX) break;
    }
    m_document = parser->myDoc;
    parser->myDoc = nullptr;
    if (m_document && (stop || !parser->wellFormed)) {
        xmlFreeDoc(m_document);
        m_document = nullptr;
    }
    if (stop) {
        m_errorCode = XML_ERR_USER_STOP;
        m_errorText = "The reply was not read to its end.";
    } else if (!m_document) {
        const xmlError* error = xmlCtxtGetLastError(parser);
        m_errorCode = error && error->code ? error->code : XML_ERR_DOCUMENT_EMPTY;
        m_errorText = error && error->message ? error->message : "The reply is not XML.";
        while (!m_errorText.empty() && (m_errorText.back() == '\n' || m_errorText.back() == '\r')) m_errorText.pop_back();
    } else if (m_document->intSubset || m_document->extSubset) {
        // No DAV reply declares a document type; one that does may hide entity expansions.
        xmlFreeDoc(m_document);
        m_document = nullptr;
        m_errorCode = XML_ERR_NOT_STANDALONE;
        m_errorText = "The reply declares a document type.";
    }
    xmlFreeParserCtxt(parser);
    return m_document != nullptr;
}

std::vector<xmlNode*> DavXmlReply::Elements(const char* localName) const
{
    std::vector<xmlNode*> found;
    if (m_document) CollectDescendants(reinterpret_cast<const xmlNode*>(m_document), localName, found);
    return found;
}

std::vector<xmlNode*> DavXmlReply::Children(const xmlNode* node, const char* localName)
{
    std::vector<xmlNode*> found;
    for (xmlNode* child = node ? node->children : nullptr; child; child = child->next)
        if (IsDavElement(child, localName)) found.push_back(child);
    return found;
}

bool DavXmlReply::OnlyElementText(const char* localName, std::wstring& out) const
{
    const std::vector<xmlNode*> found = Elements(localName);
    if (found.size() != 1) return false;
    out = Text(found.front());
    return true;
}

std::wstring DavXmlReply::Text(const xmlNode* node)
{
    xmlChar* content = xmlNodeGetContent(node);
    std::string text = content ? reinterpret_cast<const char*>(content) : "";
    xmlFree(content);
    const size_t first = text.find_first_not_of(" \t\r\n");
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    return vx::Utf8::ToWide(text, vx::Utf8Policy::Replace);
}
