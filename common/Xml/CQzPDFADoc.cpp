/*
 * Reads and removes the PDF/A claim in a document's XMP metadata. Both jobs go through
 * WithMetadata, which fetches the metadata text, parses it into a temporary XML tree, hands that
 * tree to a callback and releases the text afterwards. Reading copies the two values into members.
 * Removing edits the tree, writes it out as UTF-8 and stores it in the document as a new text
 * object.
 */
#include "CQzPDFADoc.h"

#include "Converters/CASText2CT.h"
#include "Utilities/CQzData.h"
#include "CQzXMLDocument.h"
#include "Utilities/QzGuard.h"
#include "Utf8.h"
#include "tables/ASExtraTable.h"
#include "tables/PDModelTable.h"

namespace {
constexpr const char* kSource = "Utilities\\CQzPDFADoc";
constexpr const char* kPartKey = "pdfaid:part";
constexpr const char* kConformanceKey = "pdfaid:conformance";
constexpr wchar_t kDescription[] = L"rdf:Description";

// The short form of the claim is an attribute, as in <rdf:Description pdfaid:part="1">. An
// attribute with an empty value counts as absent.
bool HoldsAttribute(const CQzXMLNode& node, const char* key)
{
    return node.GetName() == kDescription && !node.GetAttribute(key).empty();
}
}  // namespace

CQzPDFADoc::CQzPDFADoc(PDDoc doc) : m_doc(doc) { InitPDFAValues(); }

// When the metadata is missing or does not parse, the callback does not run and both members keep
// their values. Removing the claims does not change the members either, so call this again to see
// the new state.
void CQzPDFADoc::InitPDFAValues()
{
    WithMetadata("CQzPDFADoc::InitPDFAValues", [&](CQzXMLDocument& xml) {
        m_part = FindPDFAValue(xml, kPartKey);
        m_conformance = FindPDFAValue(xml, kConformanceKey);
    });
}

// A buffer that ran out of memory is not stored.
void CQzPDFADoc::RemovePDFAInformations()
{
    WithMetadata("CQzPDFADoc::RemovePDFAInformations", [&](CQzXMLDocument& xml) {
        RemovePDFAValue(xml, kPartKey);
        RemovePDFAValue(xml, kConformanceKey);
        CQzData packet(512);
        // The children are written one by one and no XML declaration is put in front. Top-level
        // processing instructions, such as the xpacket markers around XMP, are nodes of the tree
        // and so are written back too.
        for (const CQzXMLNode* node : xml.GetChildren())
            if (!node->WriteToCQzData(&packet)) return;
        const std::string_view bytes(packet.GetText() ? packet.GetText() : "", packet.GetLength());
        const std::wstring text = vx::Utf8::ToWide(bytes, vx::Utf8Policy::Strict);
        ASText updated = QZ_CALL(gASExtraHFT, ASExtra_TextFromUnicode)(text.c_str(), kASTextUnicodeFormat);
        QZ_CALL(gPDModelHFT, PDModel_DocSetXMPMetadata)(m_doc, updated);
        DestroyText(updated, "CQzPDFADoc::RemovePDFAInformations");
    });
}

// Searches depth first and returns the first non-empty value, taking either the attribute form or
// an element such as <pdfaid:part>1</pdfaid:part>. An empty element does not end the search,
// because the caller's loop goes on to the next sibling.
std::wstring CQzPDFADoc::FindPDFAValue(const CQzXMLNode& node, const char* key)
{
    if (HoldsAttribute(node, key)) return node.GetAttribute(key);
    if (node.GetName() == vx::Utf8::ToWide(key, vx::Utf8Policy::Strict)) return node.GetText();
    for (const CQzXMLNode* child : node.GetChildren()) {
        std::wstring value = FindPDFAValue(*child, key);
        if (!value.empty()) return value;
    }
    return std::wstring();
}

void CQzPDFADoc::RemovePDFAValue(CQzXMLNode& node, const char* key)
{
    if (HoldsAttribute(node, key)) node.RemoveAttribute(key);
    const std::wstring element = vx::Utf8::ToWide(key, vx::Utf8Policy::Strict);
    const auto& children = node.GetChildren();
    // RemoveNode shrinks the very list that children refers to. Going from the end keeps the
    // indexes still to be visited valid.
    for (size_t i = children.size(); i-- > 0;) {
        if (children[i]->GetName() == element)
            node.RemoveNode(children[i]);
        else
            RemovePDFAValue(*children[i], key);
    }
}

void CQzPDFADoc::WithMetadata(QzCaller caller, const std::function<void(CQzXMLDocument&)>& use) const
{
    // Declared outside the guarded step so that the text is released below whether the step
    // finished, returned early or failed.
    ASText metadata = nullptr;
    QzLogAndGoOn(kSource, caller.function, caller.line, [&] {
        metadata = QZ_CALL(gPDModelHFT, PDModel_DocGetXMPMetadata)(m_doc);
        if (!metadata) return;
        CASText2CT text(metadata);
        CQzXMLDocument xml;
        if (text.Get() && xml.LoadXML(text.Get())) use(xml);
    });
    DestroyText(metadata, caller);
}

// Accepts null. The release has a guard of its own, apart from the one around the work.
void CQzPDFADoc::DestroyText(ASText text, QzCaller caller)
{
    if (text) QzLogAndGoOn(kSource, caller.function, caller.line, [&] { QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text); });
}
