#pragma once

#include <unordered_map>
#include <unordered_set>

#include <mupdf/pdf.h>

namespace vx::core {

class CosAccess;

// Which "First" and "Next" links of a document's outline items a walk may follow, so that every
// walk ends and reaches each item once: from the outline's root in document order, a link to an
// item already reached (a loop, an item placed twice) leads nowhere. An item outside the outline
// (taken out of it) is walked from itself when first asked about. Worked out again after the
// document changed.
class OutlineLinks {
public:
    // key: PDF_NAME(First) or PDF_NAME(Next); item: an outline item's dictionary.
    bool Follows(CosAccess& access, pdf_obj* item, pdf_obj* key);

private:
    struct Links {
        bool first = false;
        bool next = false;
    };

    void Walk(CosAccess& access, pdf_obj* start);
    static pdf_obj* Linked(fz_context* ctx, pdf_obj* item, pdf_obj* key);

    unsigned long m_edition = 0;
    bool m_rootWalked = false;
    std::unordered_set<pdf_obj*> m_reached;
    std::unordered_map<pdf_obj*, Links> m_items;
};

}  // namespace vx::core
