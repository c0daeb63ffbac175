// The PDF/A identification (part and conformance level) a document's XMP metadata claims.
#pragma once

#include <functional>
#include <string>

#include "VxTypes.h"
#include "Utilities/QzCaller.h"

class CQzXMLNode;
class CQzXMLDocument;

class CQzPDFADoc {
public:
    explicit CQzPDFADoc(PDDoc doc);

    bool IsPDFA() const { return !m_part.empty() && !m_conformance.empty(); }
    const std::wstring& GetPart() const { return m_part; }
    const std::wstring& GetConformance() const { return m_conformance; }

    void InitPDFAValues();
    // Removes every claim from the metadata and stores the metadata again.
    void RemovePDFAInformations();

    static std::wstring FindPDFAValue(const CQzXMLNode& node, const char* key);
    static void RemovePDFAValue(CQzXMLNode& node, const char* key);

private:
    // Runs use on the parsed metadata, under the guard; nothing when there is none or it does not parse.
    void WithMetadata(QzCaller caller, const std::function<void(CQzXMLDocument&)>& use) const;
    static void DestroyText(ASText text, QzCaller caller);

    std::wstring m_part;
    std::wstring m_conformance;
    PDDoc m_doc;
};
