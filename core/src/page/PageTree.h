#pragma once

#include <mupdf/pdf.h>

#include "document/ProgressReport.h"
#include "tables/PDModelTable.h"

namespace vx::core {

class PdDocument;
class PdPage;

// Changes to a document's list of pages. Each change is announced before (9) and after (10),
// and acquired pages keep their handles with their new numbers. The document is busy meanwhile and
// a caller's monitor counts the pages.
class PageTree {
public:
    // A new empty page after `after` (-1: first); the caller releases the page.
    static PdPage& CreatePage(PdDocument& doc, int after, const ASDoubleRect& mediaBox);
    static void DeletePages(PdDocument& doc, int first, int last, ProgressReport::Monitor monitor = {});
    // Copies of source's pages first .. first + count - 1 after `position` (-1 first, -2 last).
    // With kPDInsertAll the navigation leading to the copies comes too (see InsertedNavigation).
    static void InsertPages(PdDocument& target, int position, PdDocument& source, int first, int count,
                            ASInt32 flags = 0, ProgressReport::Monitor monitor = {});
    // Puts a page object taken out earlier back after `after`.
    static void ReinsertPage(PdDocument& doc, int after, pdf_obj* page);

    // The kinds the notifications carry.
    static constexpr ASInt16 kInserted = 0;
    static constexpr ASInt16 kRemoved = 1;

private:
    template <class Body>
    static void Change(PdDocument& doc, ASInt16 kind, int first, int last, int changedLast, Body change,
                       ProgressReport::Monitor monitor = {});
    static void CopyPage(fz_context* ctx, pdf_graft_map* map, PdDocument& target, int at, PdDocument& source,
                         int from);
};

}  // namespace vx::core
