#pragma once

#include <string>

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

class PdDocument;

// The document's information dictionary texts, its XMP packet and its version.
class DocInfo {
public:
    static std::string Text(PdDocument& doc, const char* key);
    static void SetText(PdDocument& doc, const char* key, const std::string& bytes);
    // Empty when the catalog has no Metadata stream.
    static std::string Metadata(PdDocument& doc);
    static void SetMetadata(PdDocument& doc, const std::string& xml);
    // The trailer's Info dictionary, made when missing. Inside MuPDF's guard only.
    static pdf_obj* InfoDict(fz_context* ctx, pdf_document* pdf);
    // 17 for PDF 1.7.
    static int Version(PdDocument& doc);
};

}  // namespace vx::core
