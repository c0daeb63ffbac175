/*
 * Parses an XML reply from memory and picks out what it offers: the first "update" and "upgrade"
 * elements give an address and a version each, and the "details" elements give the texts, told
 * apart by their "action" attribute. Nodes found by XPath belong to the parsed document and are
 * used only while it lives; their texts are copied out. Fields without a matching element keep
 * their earlier values.
 */
#include "UpdateOffer.h"

#include <memory>
#include <vector>

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include "Utf8.h"

namespace {

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;
using XPathContext = std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)>;
using XPathResult = std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)>;

// The elements of that local name in document order, whatever namespace the service gives them.
std::vector<xmlNodePtr> ElementsNamed(xmlXPathContext* context, const char* name)
{
    // The name goes between single quotes as it is, so it must not contain one; the callers pass
    // literals.
    const std::string expression = std::string("//*[local-name()='") + name + "']";
    XPathResult result(xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression.c_str()), context),
                       &xmlXPathFreeObject);
    std::vector<xmlNodePtr> nodes;
    // The node set can be null when nothing matches.
    if (result && result->nodesetval)
        for (int i = 0; i < result->nodesetval->nodeNr; ++i) nodes.push_back(result->nodesetval->nodeTab[i]);
    return nodes;
}

// Takes over a string that libxml2 allocated and frees it; a missing attribute arrives as null and
// becomes empty text.
std::wstring Owned(xmlChar* text)
{
    std::wstring wide = text ? vx::Utf8::ToWide(reinterpret_cast<const char*>(text), vx::Utf8Policy::Replace) : std::wstring();
    xmlFree(text);
    return wide;
}

std::wstring TextOf(xmlNodePtr node) { return Owned(xmlNodeGetContent(node)); }

std::wstring AttributeOf(xmlNodePtr node, const char* name)
{
    return Owned(xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)));
}

// The first element's text and its "version" attribute.
void ReadOffer(xmlXPathContext* context, const char* name, std::wstring& address, std::wstring& version)
{
    const std::vector<xmlNodePtr> elements = ElementsNamed(context, name);
    if (elements.empty()) return;
    address = TextOf(elements.front());
    version = AttributeOf(elements.front(), "version");
}

}  // namespace

bool UpdateOffer::Read(const std::string& document)
{
    XmlDocument xml(xmlReadMemory(document.data(), static_cast<int>(document.size()), nullptr, nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                    &xmlFreeDoc);
    // A SOAP message carries no document type declaration.
    if (!xml || xml->intSubset) return false;
    // Declared after the document it refers to, so it is freed first.
    XPathContext context(xmlXPathNewContext(xml.get()), &xmlXPathFreeContext);
    if (!context) return false;
    ReadOffer(context.get(), "update", update, updateVersion);
    ReadOffer(context.get(), "upgrade", upgrade, upgradeVersion);
    for (xmlNodePtr details : ElementsNamed(context.get(), "details")) {
        const std::wstring action = AttributeOf(details, "action");
        // Of several "details" with the same action the last one wins.
        if (action == L"update") updateDetails = TextOf(details);
        if (action == L"upgrade") upgradeDetails = TextOf(details);
    }
    // True means the reply could be parsed, even when it offers nothing.
    return true;
}
