/*
 * Builds a tree of nodes from XML text and writes it back as UTF-8. LoadXML parses with libxml2,
 * converts the DOM recursively through FromDOMNode and CopyChildren, and frees the DOM, so the
 * tree stands on its own. Text is not a node here: it is joined into the parent's text, and the
 * parent's type records where it came from. Writing goes through Serialize, which builds the bytes
 * in memory before WriteToStream or WriteToCQzData passes them on. Each node owns and deletes its
 * children.
 */
#include "CQzXMLNode.h"

#include <algorithm>
#include <cwctype>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include "Utilities/CQzData.h"
#include "Utilities/QzGuard.h"
#include "Utf8.h"
#include "tables/ASTable.h"

namespace {

constexpr const char* kSource = "Utilities\\CQzXML";

// What a DOM node became in the tree.
enum DomResult { kDropped = 0, kElement = 1, kMergedText = 2, kComment = 4 };

// Documents come from PDF files: no network, no DTD loading, no entity expansion.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

std::wstring Wide(const xmlChar* text)
{
    return text ? vx::Utf8::ToWide(reinterpret_cast<const char*>(text), vx::Utf8Policy::Strict) : std::wstring();
}

// Names keep their prefix, as in rdf:Description, so lookups match the prefix as written and not
// the namespace URI.
std::wstring QualifiedName(const xmlChar* name, const xmlNs* ns)
{
    std::wstring result = Wide(name);
    if (ns && ns->prefix) result = Wide(ns->prefix) + L":" + result;
    return result;
}

bool IsBlank(const std::wstring& text)
{
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswspace(c); });
}

std::wstring Content(const xmlNode* node)
{
    // libxml2 returns a newly allocated string here, which the caller has to release with xmlFree.
    xmlChar* content = xmlNodeGetContent(node);
    std::wstring text = Wide(content);
    xmlFree(content);
    return text;
}

// Pieces are joined in document order and the last one sets the type: <a>x<![CDATA[y]]></a> gives
// the text "xy" and the type kQzXMLSpecialText.
void AppendText(CQzXMLNode* parent, const std::wstring& text, int parentType)
{
    parent->SetText(parent->GetText() + text);
    parent->SetType(parentType);
}

// Namespace declarations are kept as the attributes they were written as.
void CopyAttributes(CQzXMLNode* node, const xmlNode* dom)
{
    // libxml2 keeps namespace declarations in nsDef, apart from the properties. Without this loop
    // the written tree would use prefixes that it does not declare.
    for (const xmlNs* ns = dom->nsDef; ns; ns = ns->next)
        node->SetAttribute(ns->prefix ? L"xmlns:" + Wide(ns->prefix) : L"xmlns", Wide(ns->href));
    for (const xmlAttr* attr = dom->properties; attr; attr = attr->next)
        node->SetAttribute(QualifiedName(attr->name, attr->ns), Content(reinterpret_cast<const xmlNode*>(attr)));
}

// Declared ahead because FromDOMNode and CopyChildren call each other.
DomResult FromDOMNode(CQzXMLNode* node, const xmlNode* dom);

void CopyChildren(CQzXMLNode* node, const xmlNode* dom)
{
    for (const xmlNode* child = dom->children; child; child = child->next) {
        // The item knows its parent before it is converted, because a text node appends itself to
        // that parent and its item is then deleted. Comments inside an element are not kept, since
        // their result is not kElement.
        auto* item = new CQzXMLNode(node);
        if (FromDOMNode(item, child) == kElement)
            node->AddChild(item);
        else
            delete item;
    }
}

// The result tells the caller what to do with the item. Merged text already lives in the parent,
// while a processing instruction reports kElement so that it is kept at every depth.
DomResult FromDOMNode(CQzXMLNode* node, const xmlNode* dom)
{
    CQzXMLNode* parent = node->GetParent();
    switch (dom->type) {
    case XML_TEXT_NODE: {
        const std::wstring text = Content(dom);
        // Blank text between tags is dropped. Otherwise mere indentation would turn an element
        // with children into a text element.
        if (!parent || IsBlank(text)) return kDropped;
        AppendText(parent, text, kQzXMLTextElement);
        return kMergedText;
    }
    case XML_CDATA_SECTION_NODE:
        // CDATA is appended even when it is blank, unlike plain text.
        if (parent) AppendText(parent, Content(dom), kQzXMLSpecialText);
        return kDropped;
    case XML_COMMENT_NODE:
        node->SetName(L"#comment");
        node->SetText(Content(dom));
        node->SetType(kQzXMLComment);
        return kComment;
    case XML_PI_NODE:
        node->SetName(Wide(dom->name));
        node->SetText(Content(dom));
        node->SetType(kQzXMLProcessingInstruction);
        return kElement;
    case XML_ELEMENT_NODE:
        node->SetName(QualifiedName(dom->name, dom->ns));
        CopyChildren(node, dom);
        CopyAttributes(node, dom);
        return kElement;
    default:
        return kDropped;
    }
}

}  // namespace

CQzXMLNode::CQzXMLNode(CQzXMLNode* parent) : m_parent(parent) {}

CQzXMLNode::~CQzXMLNode() { Clear(); }

// Resets the content and the type; the name, the parent and the escape setting stay.
void CQzXMLNode::Clear()
{
    for (CQzXMLNode* child : m_children) delete child;
    m_children.clear();
    m_attributes.clear();
    m_text.clear();
    m_type = kQzXMLElement;
}

bool CQzXMLNode::LoadXML(const wchar_t* text)
{
    // The old content goes first, so a failed load leaves the node without children, text or
    // attributes.
    Clear();
    std::string utf8;
    if (!text || !vx::Utf8::Encode(text, vx::Utf8Policy::Strict, utf8)) return false;
    // The text has just been encoded as UTF-8, so that encoding is passed explicitly and takes
    // precedence over one declared in the text, such as UTF-16.
    xmlDoc* doc = xmlReadMemory(utf8.data(), static_cast<int>(utf8.size()), nullptr, "UTF-8", kParseOptions);
    if (!doc) return false;
    m_type = kQzXMLDocument;
    for (const xmlNode* child = doc->children; child; child = child->next) {
        // Top-level items have no parent during conversion; AddChild sets it. Comments are kept at
        // this level, because only dropped items are deleted.
        auto* item = new CQzXMLNode(nullptr);
        if (FromDOMNode(item, child) != kDropped)
            AddChild(item);
        else
            delete item;
    }
    xmlFreeDoc(doc);
    return true;
}

// Takes ownership. A child may be in one list only, since each node deletes what its list holds.
void CQzXMLNode::AddChild(CQzXMLNode* child)
{
    m_children.push_back(child);
    child->m_parent = this;
}

// Looks among the direct children only and deletes the node it finds, so the caller's pointer is
// invalid after a true result.
bool CQzXMLNode::RemoveNode(CQzXMLNode* child)
{
    auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found == m_children.end()) return false;
    // Taken off the list before it is deleted, so that the list does not keep a dangling pointer.
    m_children.erase(found);
    QZ_LOG_AND_GO_ON(kSource, "CQzXMLNode::RemoveNode", [&] { delete child; });
    return true;
}

bool CQzXMLNode::SetAttribute(const std::wstring& name, const std::wstring& value)
{
    // An existing value is replaced. The map sorts by key, so attributes are written in byte order
    // of their names and not in source order.
    m_attributes[vx::Utf8::FromWide(name, vx::Utf8Policy::Strict)] = value;
    return true;
}

std::wstring CQzXMLNode::GetAttribute(const char* name, bool* found) const
{
    auto entry = m_attributes.find(name);
    if (found) *found = entry != m_attributes.end();
    return entry != m_attributes.end() ? entry->second : std::wstring();
}

void CQzXMLNode::RemoveAttribute(const char* name) { m_attributes.erase(name); }

bool CQzXMLNode::WriteToCQzData(CQzData* out) const
{
    if (!out) QzRaiseError(0, "CQzXMLNode::WriteToCQzData", __LINE__);
    std::string bytes;
    if (!Serialize(bytes)) return false;
    return out->Append(bytes.data(), static_cast<int>(bytes.size()));
}

bool CQzXMLNode::WriteToStream(ASStream stream)
{
    if (!stream) QzRaiseError(0, "CQzXMLNode::WriteToStream", __LINE__);
    std::string bytes;
    // Nothing reaches the stream when a name in the subtree cannot be encoded, because the write
    // starts only after the whole subtree is serialized.
    return Serialize(bytes) && WriteBytes(stream, bytes);
}

bool CQzXMLNode::WriteBytes(ASStream stream, const std::string& bytes)
{
    const auto count = static_cast<ASInt32>(bytes.size());
    // With an item size of 1 the returned item count is a byte count, so a short write gives
    // false.
    return QZ_CALL(gASHFT, AS_StreamWrite)(bytes.data(), 1, count, stream) == count;
}

bool CQzXMLNode::Serialize(std::string& out) const
{
    switch (m_type) {
    case kQzXMLBareText:
        out += Escape(m_text, false);
        return true;
    case kQzXMLDocument:
        for (const CQzXMLNode* child : m_children)
            if (!child->Serialize(out)) return false;
        return true;
    default:
        return SerializeElement(out);
    }
}

bool CQzXMLNode::SerializeElement(std::string& out) const
{
    std::string name;
    if (!vx::Utf8::Encode(m_name, vx::Utf8Policy::Strict, name)) return false;
    if (m_type == kQzXMLComment) {
        out += "<!--" + vx::Utf8::FromWide(m_text, vx::Utf8Policy::Strict) + "-->\n";
        return true;
    }
    if (m_type == kQzXMLProcessingInstruction) {
        out += "<?" + name + (m_text.empty() ? "" : " " + vx::Utf8::FromWide(m_text, vx::Utf8Policy::Strict)) + "?>\n";
        return true;
    }
    out += "<" + name;
    for (const auto& [key, value] : m_attributes) out += " " + key + "=\"" + Escape(value, true) + "\"";
    out += ">";
    if (!m_text.empty()) {
        out += Escape(m_text, false);
    } else if (m_type == kQzXMLElement) {
        for (const CQzXMLNode* child : m_children)
            if (!child->Serialize(out)) return false;
    }
    // The line break after an end tag is blank text to a reader, and FromDOMNode drops it when the
    // output is loaded again.
    out += "</" + name + ">\n";
    return true;
}

// Quotes and white space other than blanks are escaped in attribute values so that a value
// reads back exactly as it was.
std::string CQzXMLNode::Escape(const std::wstring& text, bool attribute) const
{
    const std::string bytes = vx::Utf8::FromWide(text, vx::Utf8Policy::Strict);
    if (!m_escapeMarkup) return bytes;
    std::string out;
    // Working byte by byte is enough, because in UTF-8 the bytes of these characters do not occur
    // inside a longer sequence. The value a<"b" becomes a&lt;&quot;b&quot; in an attribute and
    // a&lt;"b" in text.
    for (char c : bytes) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Escaped in text as well, since an XML parser turns a bare carriage return into a line
        // feed.
        case '\r': out += "&#xD;"; break;
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\n': out += attribute ? "&#xA;" : "\n"; break;
        case '\t': out += attribute ? "&#x9;" : "\t"; break;
        default: out += c;
        }
    }
    return out;
}
