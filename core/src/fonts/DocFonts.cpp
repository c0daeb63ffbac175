/*
 * Gathers the fonts that a range of pages can use, and answers questions about a single font.
 * DocFonts::Of feeds the resources of page after page to one FontCollector, which goes on into
 * form XObjects and remembers what it met across all the pages. MuPDF runs inside CosAccess::Call,
 * and its results come out through captured locals.
 */
#include "DocFonts.h"

#include <algorithm>
#include <set>

#include "document/CosAccess.h"
#include "cos/CosNameEntry.h"
#include "document/PdDocument.h"

namespace vx::core {

namespace {
// The values of one resource category of a resource dictionary.
std::vector<pdf_obj*> ResourcesOf(CosAccess& access, pdf_obj* resources, pdf_obj* category)
{
    fz_context* ctx = access.Ctx();
    std::vector<pdf_obj*> values;
    pdf_obj* dict = nullptr;
    int count = 0;
    access.Call([&] {
        dict = pdf_dict_get(ctx, resources, category);
        // A missing or malformed category counts as empty.
        count = pdf_is_dict(ctx, dict) ? pdf_dict_len(ctx, dict) : 0;
    });
    for (int i = 0; i < count; ++i) {
        pdf_obj* value = nullptr;
        access.Call([&] { value = pdf_dict_get_val(ctx, dict, i); });
        values.push_back(value);
    }
    return values;
}

class FontCollector {
public:
    explicit FontCollector(CosAccess& access) : m_access(access) {}

    void Collect(pdf_obj* resources)
    {
        fz_context* ctx = m_access.Ctx();
        pdf_obj* resolved = nullptr;
        m_access.Call([&] { resolved = pdf_resolve_indirect(ctx, resources); });
        // Marked before going deeper: a form whose resources lead back to themselves would
        // otherwise recurse without end. Resources shared by several pages are also walked once.
        if (!resolved || !m_seen.insert(resolved).second) return;
        for (pdf_obj* font : ResourcesOf(m_access, resources, PDF_NAME(Font))) Add(font);
        for (pdf_obj* xobject : ResourcesOf(m_access, resources, PDF_NAME(XObject))) {
            pdf_obj* formResources = nullptr;
            m_access.Call([&] {
                // Only forms are entered; other XObjects, such as images, are passed over.
                if (pdf_name_eq(ctx, pdf_dict_get(ctx, xobject, PDF_NAME(Subtype)), PDF_NAME(Form)))
                    formResources = pdf_dict_get(ctx, xobject, PDF_NAME(Resources));
            });
            if (formResources) Collect(formResources);
        }
    }

    // Empties the collector, so it comes last.
    std::vector<CosObj> TakeFonts() { return std::move(m_fonts); }

private:
    void Add(pdf_obj* font)
    {
        pdf_obj* resolved = nullptr;
        int isDict = 0;
        m_access.Call([&] {
            resolved = pdf_resolve_indirect(m_access.Ctx(), font);
            isDict = pdf_is_dict(m_access.Ctx(), font);
        });
        // The resolved object is the key, so two references to one font add it once; what is
        // wrapped is the entry as the resources hold it.
        if (isDict && m_seen.insert(resolved).second) m_fonts.push_back(m_access.Wrap(font));
    }

    CosAccess& m_access;
    // Resolved resource dictionaries and fonts met so far, in one set.
    std::set<pdf_obj*> m_seen;
    std::vector<CosObj> m_fonts;
};

// Call it inside CosAccess::Call. MuPDF's getters give null for a null dictionary, so a font
// without a descriptor ends up as false.
bool HasFontFile(fz_context* ctx, pdf_obj* font)
{
    pdf_obj* descriptor = pdf_dict_get(ctx, font, PDF_NAME(FontDescriptor));
    return pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile)) || pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile2)) ||
           pdf_dict_get(ctx, descriptor, PDF_NAME(FontFile3));
}
}  // namespace

std::vector<CosObj> DocFonts::Of(PdDocument& doc, ASInt32 firstPage, ASInt32 lastPage)
{
    int pageCount = doc.PageCount();
    CosAccess access(doc);
    FontCollector collector(access);
    // The range is cut to the pages there are: with 5 pages, 3 to 10 visits pages 3 and 4, and a
    // last page before the first visits none.
    for (int page = std::max(firstPage, 0); page <= std::min(lastPage, pageCount - 1); ++page) {
        pdf_obj* resources = nullptr;
        access.Call([&] {
            pdf_obj* pageObj = pdf_lookup_page_obj(access.Ctx(), access.Pdf(), page);
            // A page may inherit its resources from a parent node of the page tree.
            resources = pdf_dict_get_inheritable(access.Ctx(), pageObj, PDF_NAME(Resources));
        });
        if (resources) collector.Collect(resources);
    }
    return collector.TakeFonts();
}

const char* DocFonts::BaseName(CosObj font) { return CosNameEntry::Text(font, PDF_NAME(BaseFont)); }

Atom DocFonts::Subtype(CosObj font) { return CosNameEntry::AtomOf(font, PDF_NAME(Subtype)); }

bool DocFonts::IsEmbedded(CosObj font)
{
    CosAccess access(font);
    pdf_obj* dict = access.Dict(font);
    int embedded = 0;
    access.Call([&] {
        fz_context* ctx = access.Ctx();
        // A composite font has its descriptor in the first of its DescendantFonts; for a simple
        // font that second test finds no array and gives false.
        embedded = HasFontFile(ctx, dict) ||
                   HasFontFile(ctx, pdf_array_get(ctx, pdf_dict_get(ctx, dict, PDF_NAME(DescendantFonts)), 0));
    });
    return embedded;
}

}  // namespace vx::core
