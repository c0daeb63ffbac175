// Writes into the content of one page: content text before or after what is there, resources
// under fresh names, and form XObjects placed into rectangles.
#pragma once

#include <string>

#include "VxTypes.h"
#include "tables/PageContentTable.h"

// A content position after the existing content; any other position is before it.
constexpr int kQzContentEnd = 0x7FFFFFFE;

class CQzContent {
public:
    CQzContent(PDDoc doc, int pageIndex);
    CQzContent(const CQzContent&) = delete;
    CQzContent& operator=(const CQzContent&) = delete;
    virtual ~CQzContent();

    virtual void SetDoc(PDDoc doc) { m_doc = doc; }
    // False when the page could not be acquired: every operation is then refused.
    bool HasDoc() const { return m_doc != nullptr; }

    // An empty text changes nothing.
    bool AddCosContentString(const char* text, int position);
    // The null object is refused with message 18015.
    void AddCosResource(const char* category, const char* name, CosObj obj);
    // The first prefix + number that the page's category dictionary does not hold.
    std::string MakeResourceName(const char* prefix, const char* category);
    // Draws the form so that its box, transformed by its matrix, fills rect.
    bool AddCosForm(CosObj form, const ASDoubleRect& rect);

private:
    // The page's resources, inherited through its parents; may be the null object.
    CosObj FindResources() const;
    CosDoc GetCosDoc() const;
    void AttachContent(CosObj stream, int position);
    // The placement operators for the form, after its box is put in order.
    std::string Placement(CosObj form, const ASDoubleRect& rect);

    PDPage m_page = nullptr;
    PDPageContent m_pageContent = nullptr;
    PDDoc m_doc;
};
