#pragma once

#include <cstddef>
#include <vector>

#include <mupdf/pdf.h>

namespace vx::core {

class CancelPoll;

// The display lists of a document's page contents, by page object. They outlive the pages'
// acquisitions, since the program acquires a page for each drawing; beyond kKept the least
// recently drawn goes. Used under the document's lock.
class DisplayListCache {
public:
    static constexpr size_t kKept = 32;

    // The list of the page's contents in MuPDF's page space, made on first use and again when
    // the page's transform (boxes, rotation) changed; valid until the lock is left. The transform
    // goes to `pageCtm`; it is worked out again only when the document's edition (see
    // PdDocument::Edition) moved on since it last was. Making the list asks the poll as drawing
    // does: null when it said stop (nothing is kept then). Contents that fail part way (damaged,
    // or over the memory limit) keep what came before. Raises the core code of any other failure,
    // and what the poll's procedure threw.
    fz_display_list* Get(fz_context* ctx, pdf_page* page, unsigned long edition, fz_matrix& pageCtm, CancelPoll& poll);
    // The list kept for the page in its transform, without making one; null when none is kept.
    // The transform goes to `pageCtm` either way.
    fz_display_list* Kept(fz_context* ctx, pdf_page* page, unsigned long edition, fz_matrix& pageCtm);
    void Forget(fz_context* ctx, int pageObject);
    void Clear(fz_context* ctx);

private:
    struct Entry {
        int pageObject;
        fz_matrix pageCtm;
        // The document's edition when pageCtm was last worked out.
        unsigned long edition;
        fz_display_list* list;
    };
    std::vector<Entry>::iterator Find(int pageObject);
    // Whether the found entry's list shows the page as it stands; sets pageCtm either way.
    bool Shows(fz_context* ctx, pdf_page* page, unsigned long edition, std::vector<Entry>::iterator found,
               fz_matrix& pageCtm);
    static fz_matrix Transform(fz_context* ctx, pdf_page* page);
    static fz_display_list* Record(fz_context* ctx, pdf_page* page, CancelPoll& poll);
    // Called for each list that left the cache to make room.
    void LetGoOfResources(fz_context* ctx, pdf_document* doc);

    // Most recently drawn last.
    std::vector<Entry> m_entries;
    // Lists dropped to make room since the store last let go of the document's resources.
    size_t m_dropped = 0;
};

}  // namespace vx::core
