/*
 * Inserts, deletes, copies and puts back pages. Each public method checks its range first, so bad
 * arguments raise before anyone is notified, and then hands its edit to Change. Change broadcasts,
 * locks the document, marks it busy, runs the edit under MuPDF's guard, renumbers the acquired
 * pages and broadcasts again. Before an edit, CheckParents makes sure that MuPDF's walk up the
 * page tree will end.
 */
#include "PageTree.h"

#include <mutex>

#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "document/DocRollback.h"
#include "navigation/InsertedNavigation.h"
#include "runtime/MuPdfCall.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "document/PdfRect.h"
#include "tables/AVExtraTable.h"

// MuPDF's own, not in its public headers: the page tree node whose kids hold a page, where its
// inserts and deletes start counting.
extern "C" pdf_obj* pdf_lookup_page_loc(fz_context* ctx, pdf_document* doc, int needle, pdf_obj** parentp,
                                        int* indexp);

namespace vx::core {

namespace {
// Not just a marker: as callers add 1 to get the insert place, -1 leads to index 0. The next two
// values are replaced by real numbers before use.
constexpr int kBeforeFirst = -1;
constexpr int kAfterLast = -2;
constexpr int kAllPages = -3;

// Grafting follows references, so copying these keys would drag the old page, and objects reached
// from it, into the target.
bool IsLinkKey(fz_context* ctx, pdf_obj* key)
{
    return pdf_name_eq(ctx, key, PDF_NAME(P)) || pdf_name_eq(ctx, key, PDF_NAME(Popup)) ||
           pdf_name_eq(ctx, key, PDF_NAME(Parent));
}

// An annotation's copy for a copied page: links to its old page, pop-up and parent stay behind.
pdf_obj* CopyAnnot(fz_context* ctx, pdf_graft_map* map, pdf_document* target, pdf_obj* annot, pdf_obj* page)
{
    pdf_obj* copy = pdf_new_dict(ctx, target, pdf_dict_len(ctx, annot));
    fz_try(ctx)
    {
        // Values go through the shared map, so an object that several annotations or pages use is
        // copied once.
        for (int i = 0; i < pdf_dict_len(ctx, annot); ++i) {
            pdf_obj* key = pdf_dict_get_key(ctx, annot, i);
            if (!IsLinkKey(ctx, key))
                pdf_dict_put_drop(ctx, copy, key, pdf_graft_mapped_object(ctx, map, pdf_dict_get_val(ctx, annot, i)));
        }
        pdf_dict_put(ctx, copy, PDF_NAME(P), page);
    }
    fz_catch(ctx)
    {
        // Until it is added to the target the copy belongs to this function, so a failure has to
        // drop it here.
        pdf_drop_obj(ctx, copy);
        fz_rethrow(ctx);
    }
    return pdf_add_object_drop(ctx, target, copy);
}

// The place of an indirect object in an array, or -1.
int IndexOf(fz_context* ctx, pdf_obj* array, pdf_obj* obj)
{
    // Matching is by object number, which a direct object does not have.
    if (!pdf_is_indirect(ctx, obj)) return -1;
    for (int i = 0; i < pdf_array_len(ctx, array); ++i)
        if (pdf_to_num(ctx, pdf_array_get(ctx, array, i)) == pdf_to_num(ctx, obj)) return i;
    return -1;
}

// MuPDF counts pages up the "Parent" links from the node a page goes into (at: an insert's
// place) or leaves; links that loop would never end there. A longer chain than the document
// has objects loops.
void CheckParents(fz_context* ctx, pdf_document* doc, int at)
{
    int count = pdf_count_pages(ctx, doc);
    pdf_obj* parent = pdf_dict_getp(ctx, pdf_trailer(ctx, doc), "Root/Pages");
    int index = 0;
    // An insert at the end has no page at its place, so the last page's node stands in: with 5
    // pages, place 5 looks up page 4. An empty document starts from the root node.
    if (count > 0) pdf_lookup_page_loc(ctx, doc, at < count ? at : count - 1, &parent, &index);
    for (int steps = 0; parent; ++steps, parent = pdf_dict_get(ctx, parent, PDF_NAME(Parent)))
        if (steps > pdf_xref_len(ctx, doc)) fz_throw(ctx, FZ_ERROR_GENERIC, "the page tree's parents loop");
}

// A pop-up and its parent on the same page point at each other's copies.
void LinkCopies(fz_context* ctx, pdf_obj* annots, pdf_obj* copies)
{
    // Both arrays have the same order, so an index in one is valid in the other: if entry 1 has
    // its pop-up at entry 3, copy 1 gets copy 3. A link that leaves the page finds no index and is
    // left out.
    for (int i = 0; i < pdf_array_len(ctx, annots); ++i)
        for (pdf_obj* key : {PDF_NAME(Popup), PDF_NAME(Parent)}) {
            int at = IndexOf(ctx, annots, pdf_dict_get(ctx, pdf_array_get(ctx, annots, i), key));
            if (at >= 0) pdf_dict_put(ctx, pdf_array_get(ctx, copies, i), key, pdf_array_get(ctx, copies, at));
        }
}
}  // namespace

template <class Body>
void PageTree::Change(PdDocument& doc, ASInt16 kind, int first, int last, int changedLast, Body change,
                      ProgressReport::Monitor monitor)
{
    auto& notifications = CoreRuntime::Get().Notifications();
    // Sent before the lock is taken, so listeners do not run while this function holds the
    // document.
    notifications.Broadcast<PDDocPagesWillChangeProc>(kPDDocPagesWillChange, doc.Handle(), ASInt32(kind), first, last);
    {
        std::lock_guard lock(doc.Mutex());
        DocBusy::Scope busy(doc.Busy());
        // The two kinds count differently: a removal gives its first and last page, an insert the
        // page before and the last new one. Removing 2 to 4 is three pages; inserting after 5 with
        // last 8 is also three.
        ProgressReport progress(monitor, kind == kRemoved ? last - first + 1 : last - first);
        fz_context* ctx = doc.Context();
        ASErrorCode code = MuPdfCall::Run(ctx, [&] { change(ctx, progress); });
        // Runs on failure too, before the error is raised, because acquired pages may have moved
        // already.
        doc.RenumberPages();
        if (code) {
            // Part of the tree may have moved, and with it what the pages inherit.
            doc.Lists().Clear(ctx);
            CoreErrors::Raise(code);
        }
        doc.Flags().MarkChanged();
    }
    // Reached only after success and outside the lock. A failed change has therefore sent the
    // first notification but not this one.
    notifications.Broadcast<PDDocPagesChangedProc>(kPDDocPagesChanged, doc.Handle(), ASInt32(kind), first,
                                                   changedLast);
}

PdPage& PageTree::CreatePage(PdDocument& doc, int after, const ASDoubleRect& mediaBox)
{
    int count = doc.PageCount();
    // An empty document accepts only -1.
    if (after < kBeforeFirst || after >= count) CoreErrors::Raise(kVxErrBadParameter);
    Change(doc, kInserted, after, after + 1, after + 1, [&](fz_context* ctx, ProgressReport&) {
        CheckParents(ctx, doc.Pdf(), after + 1);
        // The page starts with no rotation, resources or contents.
        pdf_obj* page = pdf_add_page(ctx, doc.Pdf(), PdfRect::FromUser(mediaBox), 0, nullptr, nullptr);
        fz_try(ctx) pdf_insert_page(ctx, doc.Pdf(), after + 1, page);
        // The tree holds its own reference after the insert, so this one is dropped whether or not
        // the insert worked.
        fz_always(ctx) pdf_drop_obj(ctx, page);
        fz_catch(ctx) fz_rethrow(ctx);
    });
    return doc.AcquirePage(after + 1);
}

void PageTree::DeletePages(PdDocument& doc, int first, int last, ProgressReport::Monitor monitor)
{
    int count = doc.PageCount();
    if (first < 0 || last < first || last >= count) CoreErrors::Raise(kVxErrBadParameter);
    Change(
        doc, kRemoved, first, last, count,
        [&](fz_context* ctx, ProgressReport& progress) {
            // The pages may hang under different nodes, so each one's chain is checked, and all of
            // them before the first page goes.
            for (int page = first; page <= last; ++page) CheckParents(ctx, doc.Pdf(), page);
            // MuPDF's end is not included: deleting 2 to 4 passes 2 and 5.
            pdf_delete_page_range(ctx, doc.Pdf(), first, last + 1);
            progress.Reached(last + 1 - first);
        },
        monitor);
}

void PageTree::InsertPages(PdDocument& target, int position, PdDocument& source, int first, int count,
                           ASInt32 flags, ProgressReport::Monitor monitor)
{
    int targetCount = target.PageCount();
    int sourceCount = source.PageCount();
    // In a target of 5 pages -2 becomes 4; in an empty one it becomes -1, which is also valid.
    int after = position == kAfterLast ? targetCount - 1 : position;
    // Must precede the range test, which rejects counts below 1. With 10 source pages and first 4,
    // this gives 6.
    if (count == kAllPages) count = sourceCount - first;
    if (after < kBeforeFirst || after >= targetCount || first < 0 || count < 1 || first + count > sourceCount)
        CoreErrors::Raise(kVxErrBadParameter);
    // Change locks only the target, so the source is held here for the whole copy. Inserting a
    // document into itself locks one mutex twice on this thread, which calls for a recursive
    // mutex.
    std::scoped_lock sourceLock(source.Mutex());
    InsertedNavigation navigation(target.Context(), source.Pdf(), target.Pdf());
    Change(
        target, kInserted, after, after + count, after + count,
        [&](fz_context* ctx, ProgressReport& progress) {
        // An insert that fails part way leaves the target as it was.
        DocRollback::Run(ctx, target.Pdf(), "Insert pages", [&] {
            // One map serves the whole insert, so a font shared by several copied pages arrives in
            // the target once.
            pdf_graft_map* map = pdf_new_graft_map(ctx, target.Pdf());
            fz_try(ctx)
            {
                // Within one document, with after 0 and first 2, the first copy reads page 2 and
                // goes to place 1. The next original, once page 3, now stands at 4, which is 2 + 2
                // * 1.
                for (int i = 0; i < count; ++i) {
                    // Copies put before a page of the same document move it on.
                    int from = &source == &target && first + i > after ? first + 2 * i : first + i;
                    CheckParents(ctx, target.Pdf(), after + 1 + i);
                    CopyPage(ctx, map, target, after + 1 + i, source, from);
                    navigation.PageCopied(pdf_lookup_page_obj(ctx, source.Pdf(), from),
                                          pdf_lookup_page_obj(ctx, target.Pdf(), after + 1 + i));
                    progress.Reached(i + 1);
                }
                // Waits until every page has been copied and reported, and needs the map while it
                // is still alive.
                if (flags & kPDInsertAll) navigation.Merge(map);
            }
            fz_always(ctx) pdf_drop_graft_map(ctx, map);
            fz_catch(ctx) fz_rethrow(ctx);
        });
        },
        monitor);
}

void PageTree::CopyPage(fz_context* ctx, pdf_graft_map* map, PdDocument& target, int at, PdDocument& source,
                        int from)
{
    // MuPDF's page graft does not bring the annotations along, so the rest of the method copies
    // them.
    pdf_graft_mapped_page(ctx, map, at, source.Pdf(), from);
    pdf_obj* annots = pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, source.Pdf(), from), PDF_NAME(Annots));
    // A page without annotations gets no Annots entry at all.
    if (!pdf_array_len(ctx, annots)) return;
    pdf_obj* page = pdf_lookup_page_obj(ctx, target.Pdf(), at);
    pdf_obj* copies = pdf_dict_put_array(ctx, page, PDF_NAME(Annots), pdf_array_len(ctx, annots));
    for (int i = 0; i < pdf_array_len(ctx, annots); ++i)
        pdf_array_push_drop(ctx, copies, CopyAnnot(ctx, map, target.Pdf(), pdf_array_get(ctx, annots, i), page));
    // Comes after the loop because a pop-up may stand later in the array than its parent.
    LinkCopies(ctx, annots, copies);
}

// Inserts the given object itself, not a copy, so references to that page object lead to it again.
void PageTree::ReinsertPage(PdDocument& doc, int after, pdf_obj* page)
{
    int count = doc.PageCount();
    if (after < kBeforeFirst || after >= count) CoreErrors::Raise(kVxErrBadParameter);
    Change(doc, kInserted, after, after + 1, after + 1,
           [&](fz_context* ctx, ProgressReport&) {
               CheckParents(ctx, doc.Pdf(), after + 1);
               pdf_insert_page(ctx, doc.Pdf(), after + 1, page);
           });
}

}  // namespace vx::core
