/*
 * Plain functions that translate handles, indices and rectangles into calls on PageTree, PdPage
 * and PdAnnotations, and a Fill that puts them into a function table. Null pointer arguments are
 * rejected first, then the work runs inside EntryGuard::Run, where handles are turned into
 * objects. Page changes go on to PageTree, which does its own range checks and notifications.
 * Annotation handles and object handles carry the same id, so converting between them only copies
 * it.
 */
#include "PDModelPageEntries.h"

#include "runtime/CoreRuntime.h"
#include "document/CosAccess.h"
#include "cos/CosObjects.h"
#include "errors/EntryGuard.h"
#include "page/FormDrawMatrix.h"
#include "page/PageTree.h"
#include "page/PdAnnotations.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "runtime/TableFill.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

namespace {
// Runs body with the page of a handle.
template <class Body>
auto WithPage(PDPage page, Body&& body)
{
    // The handle is resolved inside the guard, so an error from FromHandle takes the same way out
    // as one from body.
    return EntryGuard::Run([&] { return body(PdPage::FromHandle(page)); });
}

// Returns the caller's own rectangle, not a copy. That suffices because the lambdas that capture
// it run before the entry returns.
const ASDoubleRect& Checked(const ASDoubleRect* rect)
{
    if (!rect) CoreErrors::Raise(kVxErrBadParameter);
    return *rect;
}

// An afterIndex of -1 puts the page first. The returned page is acquired, so the caller has to
// give it back with PDModel_PageRelease.
PDPage PDModel_DocCreatePage(PDDoc doc, ASInt32 afterIndex, const ASDoubleRect* mediaBox)
{
    const ASDoubleRect& box = Checked(mediaBox);
    return EntryGuard::Run([&] { return PageTree::CreatePage(PdDocument::FromHandle(doc), afterIndex, box).Handle(); });
}

// Both ends are zero-based and included: first 2 and last 4 delete three pages.
void PDModel_DocDeletePages(PDDoc doc, ASInt32 first, ASInt32 last, ProgressMonitorProcs* monitor, void* monitorData)
{
    EntryGuard::Run(
        [&] { PageTree::DeletePages(PdDocument::FromHandle(doc), first, last, {monitor, monitorData}); });
}

// Position and count may hold the special values that PageTree::InsertPages resolves: position -1
// is before the first page and -2 after the last, and count -3 takes the rest of the source. The
// monitor's data is null because this entry has no parameter for it.
void PDModel_DocInsertPages(PDDoc target, ASInt32 position, PDDoc source, ASInt32 first, ASInt32 count, ASInt32 flags,
                            ProgressMonitorProcs* monitor, PDCancelProc)
{
    EntryGuard::Run([&] {
        PageTree::InsertPages(PdDocument::FromHandle(target), position, PdDocument::FromHandle(source), first, count,
                              flags, {monitor, nullptr});
    });
}

void PDModel_DocReinsertPages(PDDoc doc, ASInt32 afterIndex, CosObj page)
{
    EntryGuard::Run([&] {
        PdDocument& document = PdDocument::FromHandle(doc);
        // The temporary CosAccess ends with this statement, before PageTree locks the document for
        // its change.
        pdf_obj* pageObj = CosAccess(document).Dict(page);
        PageTree::ReinsertPage(document, afterIndex, pageObj);
    });
}

// -1 for the null object and for objects that are no page of their document.
ASInt32 PageNumberOf(CosObj page)
{
    // Tested first because CosAccess is built from the handle, and the null object belongs to no
    // document.
    if (page.id == 0) return -1;
    return EntryGuard::Run([&] {
        CosAccess access(page);
        pdf_obj* pageObj = access.Object(page);
        int index = -1;
        // The index found is zero-based. It is carried out through a local since the guarded call
        // itself hands nothing back.
        access.Call([&] { index = pdf_lookup_page_number(access.Ctx(), access.Pdf(), pageObj); });
        return index;
    });
}

// Finds the page's number first, then acquires by that number in the document that owns the
// object. PageNumberOf has a guard of its own, so the two guards run one after the other and are
// not nested.
PDPage PDModel_PageAcquireFromCosObj(CosObj page)
{
    ASInt32 index = PageNumberOf(page);
    return EntryGuard::Run([&] { return CosHandleTable::OwnerOf(page).AcquirePage(index).Handle(); });
}

CosObj PDModel_PageGetCosObj(PDPage page)
{
    return WithPage(page, [](PdPage& p) { return CosAccess(p.Document()).Wrap(p.Object()); });
}

PDDoc PDModel_PageGetDoc(PDPage page)
{
    return WithPage(page, [](PdPage& p) { return p.Document().Handle(); });
}

// The number follows the page: PageTree has acquired pages renumbered after each change, so a
// caller should ask again instead of keeping it.
ASInt32 PDModel_PageGetNumber(PDPage page)
{
    return WithPage(page, [](PdPage& p) { return p.Index(); });
}

// Differs from the crop box entry only in the key; both boxes are written by PdPage::SetBox.
void PDModel_PageSetMediaBox(PDPage page, const ASDoubleRect* box)
{
    const ASDoubleRect& rect = Checked(box);
    WithPage(page, [&](PdPage& p) { p.SetBox(PDF_NAME(MediaBox), rect); });
}

void PDModel_PageSetCropBox(PDPage page, const ASDoubleRect* box)
{
    const ASDoubleRect& rect = Checked(box);
    WithPage(page, [&](PdPage& p) { p.SetBox(PDF_NAME(CropBox), rect); });
}

void PDModel_PageGetDefaultMatrix(PDPage page, ASDoubleMatrix* matrix)
{
    // Checked before the page is touched. The caller's matrix is then assigned from the finished
    // result, not filled in piece by piece.
    if (!matrix) CoreErrors::Raise(kVxErrBadParameter);
    *matrix = WithPage(page, [](PdPage& p) { return p.DefaultMatrix(); });
}

// Adding and removing share PdPage::SetResource: a value sets the entry, a null pointer takes it
// away.
void PDModel_PageAddResource(PDPage page, const char* category, const char* name, CosObj resource)
{
    if (!category || !name) CoreErrors::Raise(kVxErrBadParameter);
    WithPage(page, [&](PdPage& p) {
        CosAccess access(p.Document());
        // ValueFor gets the access of the page's document, as the resource is to be stored there.
        p.SetResource(category, name, CosObjects::ValueFor(access, resource));
    });
}

void PDModel_PageRemoveResource(PDPage page, const char* category, const char* name)
{
    if (!category || !name) CoreErrors::Raise(kVxErrBadParameter);
    WithPage(page, [&](PdPage& p) { p.SetResource(category, name, nullptr); });
}

// The page itself is told first, so a listener that reads the page back comes after its
// ContentsChanged. With both set, the plain notification goes out before the extended one;
// otherwise only the extended one is sent.
void BroadcastContentsChanged(PDPage page, bool both)
{
    WithPage(page, [](PdPage& p) { p.ContentsChanged(); });
    auto& notifications = CoreRuntime::Get().Notifications();
    if (both) notifications.Broadcast<PDPageContentsDidChangeProc>(kPDPageContentsDidChange, page);
    notifications.Broadcast<PDPageContentsDidChangeExProc>(kPDPageContentsDidChangeEx, page, ASBool{0});
}

void PDModel_PageNotifyContentsChanged(PDPage page) { BroadcastContentsChanged(page, true); }

// Unlike the notify entry above, this leaves out the plain notification, so listeners registered
// only for that one hear nothing.
void PDModel_PageRefreshContent(PDPage page, ASInt32) { BroadcastContentsChanged(page, false); }

ASInt32 PDModel_PageGetNumAnnots(PDPage page)
{
    return WithPage(page, [](PdPage& p) { return PdAnnotations::Count(p); });
}

// An index with no annotation raises a bad-parameter error in PdAnnotations::At.
PDAnnot PDModel_PageGetAnnot(PDPage page, ASInt32 index)
{
    return WithPage(page, [&](PdPage& p) { return PdAnnotations::At(p, index); });
}

// The result is -1 for a null annotation or one that is not in this page's array.
ASInt32 PDModel_PageGetAnnotIndex(PDPage page, PDAnnot annot)
{
    return WithPage(page, [&](PdPage& p) { return PdAnnotations::IndexOf(p, annot); });
}

// A negative index, or one at or past the end, appends.
void PDModel_PageAddAnnot(PDPage page, ASInt32 index, PDAnnot annot)
{
    WithPage(page, [&](PdPage& p) { PdAnnotations::Add(p, index, annot); });
}

void PDModel_PageRemoveAnnot(PDPage page, ASInt32 index)
{
    WithPage(page, [&](PdPage& p) { PdAnnotations::Remove(p, index); });
}

// Only makes the dictionary, in the page's document. It joins the page's annotations once
// PDModel_PageAddAnnot is called with it.
PDAnnot PDModel_PageCreateAnnot(PDPage page, Atom subtype, const ASDoubleRect* rect)
{
    const ASDoubleRect& box = Checked(rect);
    return WithPage(page, [&](PdPage& p) { return PdAnnotations::Create(p, subtype, box); });
}

// Needs no guard for a failed read, since IsValid catches CVxException itself and answers false.
ASBool PDModel_AnnotIsValid(PDAnnot annot) { return PdAnnotations::IsValid(annot); }

// Compares the objects behind the handles, so the answer is left to CosObjects::Equal and not to
// the ids alone.
ASBool PDModel_AnnotEqual(PDAnnot a, PDAnnot b)
{
    return EntryGuard::Run([&] { return ASBool(CosObjects::Equal(CosObj{a.id}, CosObj{b.id})); });
}

// Nothing is checked here: any object's id becomes an annotation handle. PDModel_AnnotIsValid
// tells whether the object has a Subtype name.
PDAnnot PDModel_AnnotFromCosObj(CosObj dict) { return PDAnnot{dict.id}; }

CosObj PDModel_AnnotGetCosObj(PDAnnot annot) { return CosObj{annot.id}; }

Atom PDModel_AnnotGetSubtype(PDAnnot annot)
{
    return EntryGuard::Run([&] { return PdAnnotations::Subtype(annot); });
}

ASInt32 PDModel_AnnotGetFlags(PDAnnot annot)
{
    return EntryGuard::Run([&] { return PdAnnotations::Flags(annot); });
}

void PDModel_AnnotSetFlags(PDAnnot annot, ASInt32 flags)
{
    EntryGuard::Run([&] { PdAnnotations::SetFlags(annot, flags); });
}

void PDModel_AnnotGetRect(PDAnnot annot, ASDoubleRect* rect)
{
    // As with the default matrix, the output pointer is tested before the annotation is read.
    if (!rect) CoreErrors::Raise(kVxErrBadParameter);
    *rect = EntryGuard::Run([&] { return PdAnnotations::Rect(annot); });
}

void PDModel_AnnotSetRect(PDAnnot annot, const ASDoubleRect* rect)
{
    const ASDoubleRect& box = Checked(rect);
    EntryGuard::Run([&] { PdAnnotations::SetRect(annot, box); });
}

// Any nonzero value counts as open.
void PDModel_AnnotSetOpen(PDAnnot annot, ASBool open)
{
    EntryGuard::Run([&] { PdAnnotations::SetOpen(annot, open != 0); });
}

// Takes the page object, not the annotation, and gives its zero-based number or -1.
ASInt32 PDModel_AnnotGetPageNumber(CosObj page) { return PageNumberOf(page); }

// Only broadcasts; the annotation is neither read nor changed. Whoever edits the annotation calls
// this before the edit and the matching entry below after it, with the same key.
void PDModel_AnnotNotifyWillChange(PDAnnot annot, Atom key)
{
    CoreRuntime::Get().Notifications().Broadcast<PDAnnotWillChangeProc>(kPDAnnotWillChange, annot, key);
}

void PDModel_AnnotNotifyDidChange(PDAnnot annot, Atom key, ASErrorCode error)
{
    CoreRuntime::Get().Notifications().Broadcast<PDAnnotDidChangeProc>(kPDAnnotDidChange, annot, key, error);
}

// No entry registers annotation handlers with the core.
PDAnnotHandler PDModel_AnnotGetHandler(Atom) { return nullptr; }

// Pairs with PDModel_PageRelease.
PDPage PDModel_DocAcquirePage(PDDoc doc, ASInt32 pageIndex)
{
    return EntryGuard::Run([&] { return PdDocument::FromHandle(doc).AcquirePage(pageIndex).Handle(); });
}

void PDModel_PageRelease(PDPage page)
{
    EntryGuard::Run([&] { PdPage::FromHandle(page).Release(); });
}

void PDModel_PageGetCropBox(PDPage page, ASDoubleRect* box)
{
    if (!box) CoreErrors::Raise(kVxErrBadParameter);
    *box = EntryGuard::Run([&] { return PdPage::FromHandle(page).CropBox(); });
}

ASInt32 PDModel_PageGetRotate(PDPage page)
{
    return EntryGuard::Run([&] { return PdPage::FromHandle(page).Rotate(); });
}

// Returns the turn in degrees besides filling in the matrix, so the caller learns how the page
// stands: a page rotated by 90 shown with a rotation of 270 gives 0. A rotation that is no
// multiple of 90 raises before the result is written.
ASInt32 PDModel_PageGetFormMatrix(PDPage page, const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result,
                                  ASUns16 rotation)
{
    if (!formMatrix || !result) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        PdPage& shown = PdPage::FromHandle(page);
        int turn = FormDrawMatrix::Turn(shown.Rotate(), rotation);
        ASDoubleMatrix userToShown = FormDrawMatrix::ForPage(shown.CropBox(), turn);
        // Joins the form's own matrix with the one from user space to the shown page; zoom and
        // scroll position are left to the caller.
        AS_MatrixConcat(result, &userToShown, formMatrix);
        return turn;
    });
}
}  // namespace

// A function above reaches callers of the table only through its line here, so a new entry needs
// both.
void PDModelPageEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PDModel_DocAcquirePage);
    VX_PUT_ENTRY(table, PDModel_PageRelease);
    VX_PUT_ENTRY(table, PDModel_PageGetCropBox);
    VX_PUT_ENTRY(table, PDModel_PageGetRotate);
    VX_PUT_ENTRY(table, PDModel_PageGetFormMatrix);
    VX_PUT_ENTRY(table, PDModel_DocCreatePage);
    VX_PUT_ENTRY(table, PDModel_DocDeletePages);
    VX_PUT_ENTRY(table, PDModel_DocInsertPages);
    VX_PUT_ENTRY(table, PDModel_DocReinsertPages);
    VX_PUT_ENTRY(table, PDModel_PageAcquireFromCosObj);
    VX_PUT_ENTRY(table, PDModel_PageGetCosObj);
    VX_PUT_ENTRY(table, PDModel_PageGetDoc);
    VX_PUT_ENTRY(table, PDModel_PageGetNumber);
    VX_PUT_ENTRY(table, PDModel_PageSetMediaBox);
    VX_PUT_ENTRY(table, PDModel_PageSetCropBox);
    VX_PUT_ENTRY(table, PDModel_PageGetDefaultMatrix);
    VX_PUT_ENTRY(table, PDModel_PageAddResource);
    VX_PUT_ENTRY(table, PDModel_PageRemoveResource);
    VX_PUT_ENTRY(table, PDModel_PageNotifyContentsChanged);
    VX_PUT_ENTRY(table, PDModel_PageRefreshContent);
    VX_PUT_ENTRY(table, PDModel_PageGetNumAnnots);
    VX_PUT_ENTRY(table, PDModel_PageGetAnnot);
    VX_PUT_ENTRY(table, PDModel_PageGetAnnotIndex);
    VX_PUT_ENTRY(table, PDModel_PageAddAnnot);
    VX_PUT_ENTRY(table, PDModel_PageRemoveAnnot);
    VX_PUT_ENTRY(table, PDModel_PageCreateAnnot);
    VX_PUT_ENTRY(table, PDModel_AnnotIsValid);
    VX_PUT_ENTRY(table, PDModel_AnnotEqual);
    VX_PUT_ENTRY(table, PDModel_AnnotFromCosObj);
    VX_PUT_ENTRY(table, PDModel_AnnotGetCosObj);
    VX_PUT_ENTRY(table, PDModel_AnnotGetSubtype);
    VX_PUT_ENTRY(table, PDModel_AnnotGetFlags);
    VX_PUT_ENTRY(table, PDModel_AnnotSetFlags);
    VX_PUT_ENTRY(table, PDModel_AnnotGetRect);
    VX_PUT_ENTRY(table, PDModel_AnnotSetRect);
    VX_PUT_ENTRY(table, PDModel_AnnotSetOpen);
    VX_PUT_ENTRY(table, PDModel_AnnotGetHandler);
    VX_PUT_ENTRY(table, PDModel_AnnotGetPageNumber);
    VX_PUT_ENTRY(table, PDModel_AnnotNotifyWillChange);
    VX_PUT_ENTRY(table, PDModel_AnnotNotifyDidChange);
}

}  // namespace vx::core
