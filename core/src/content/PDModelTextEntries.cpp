/*
 * Implements the image selection, text search and text selection calls of the PDModel table, which
 * Fill enters. A call first checks its pointer arguments, then resolves the handle and does its
 * work inside EntryGuard::Run, and hands back a plain value or a handle. The New and Create calls
 * allocate an object whose handle the caller keeps until the matching Destroy call deletes it. The
 * selection and search logic lives in ImageSelection, TextSearch and TextSelection; the functions
 * here only adapt arguments and results.
 */
#include "PDModelTextEntries.h"

#include "errors/EntryGuard.h"
#include "content/ImageSelection.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "runtime/TableFill.h"
#include "content/TextSearch.h"
#include "content/TextSelection.h"
#include "tables/PDModelTable.h"

namespace vx::core {

namespace {
// Turns a required pointer into a reference, raising an error on null. Nothing is copied, so the
// caller's value must stay alive for the whole call.
template <class T>
const T& Checked(const T* value)
{
    if (!value) CoreErrors::Raise(kVxErrBadParameter);
    return *value;
}

// Resolves the handle inside the guard, so an error raised there takes the same way as one from
// the body. The auto return type drops references, so a body's result leaves as a value.
template <class Body>
auto WithText(PDText text, Body&& body)
{
    return EntryGuard::Run([&] { return body(TextSelection::FromHandle(text)); });
}

// The same for image selections.
template <class Body>
auto WithImages(PDImageSelection selection, Body&& body)
{
    return EntryGuard::Run([&] { return body(ImageSelection::FromHandle(selection)); });
}

// The selection takes the page's document and index, not the page handle. It starts without an
// image; PDModel_ImageSelectionSelectInRect looks for one.
PDImageSelection PDModel_ImageSelectionNew(PDPage page)
{
    return EntryGuard::Run([&] {
        PdPage& p = PdPage::FromHandle(page);
        return (new ImageSelection(p.Document(), p.Index()))->Handle();
    });
}

// Takes a point, not a rectangle, and ignores the last argument. A miss also drops an image
// selected earlier, since SelectAt overwrites it with null.
ASBool PDModel_ImageSelectionSelectInRect(PDImageSelection selection, const ASDoublePoint* point, ASInt32)
{
    const ASDoublePoint& at = Checked(point);
    return WithImages(selection, [&](ImageSelection& s) { return ASBool{s.SelectAt(at)}; });
}

// Leaves the selection as it is, even when the point lies on an image.
ASBool PDModel_ImageSelectionHitTest(PDImageSelection selection, const ASDoublePoint* point)
{
    const ASDoublePoint& at = Checked(point);
    return WithImages(selection, [&](ImageSelection& s) { return ASBool{s.Hit(at)}; });
}

// Null while no image is selected. Otherwise the handle comes from the page's own element, not
// from a copy, so the caller has nothing to delete.
PDEImage PDModel_ImageSelectionGetImage(PDImageSelection selection)
{
    return WithImages(selection, [](ImageSelection& s) { return s.Image() ? s.Image()->Handle() : nullptr; });
}

ASInt32 PDModel_ImageSelectionGetPageNumber(PDImageSelection selection)
{
    return WithImages(selection, [](ImageSelection& s) { return s.PageNumber(); });
}

// Draws nothing: it reports the selected image's box, or a rectangle of zeros without one. The
// caller's rectangle is written only after the guarded part has returned, so an error there leaves
// it unchanged.
void PDModel_ImageSelectionDraw(PDImageSelection selection, ASDoubleRect* rect)
{
    if (!rect) CoreErrors::Raise(kVxErrBadParameter);
    *rect = WithImages(selection, [](ImageSelection& s) { return s.Image() ? s.Image()->box : ASDoubleRect{}; });
}

// Take gives back the object behind the handle, and deleting it ends the handle's life; the page's
// image element is not deleted with it.
void PDModel_ImageSelectionDestroy(PDImageSelection selection)
{
    EntryGuard::Run([&] { delete &ImageSelection::Take(selection); });
}

// Only a null text is refused here; the page range and the options go to TextSearch as they come.
PDTextSearch PDModel_TextSearchCreate(PDDoc doc, ASInt32 firstPage, ASInt32 lastPage, const wchar_t* text,
                                      ASInt32 options)
{
    if (!text) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        return (new TextSearch(PdDocument::FromHandle(doc), firstPage, lastPage, text, options))->Handle();
    });
}

// Shared by both directions. The result is cleared before the search begins, so after an error or
// without a match the caller holds null and not an older handle.
ASBool FindText(PDDoc doc, PDTextSearch search, PDText* found, const TextSearch::Step& step, bool forward)
{
    if (!found) CoreErrors::Raise(kVxErrBadParameter);
    *found = nullptr;
    return EntryGuard::Run([&] {
        TextSearch& s = TextSearch::FromHandle(search);
        // Compares the objects themselves: a search works only with the very document it was
        // created for.
        if (&s.Document() != &PdDocument::FromHandle(doc)) CoreErrors::Raise(kVxErrBadParameter);
        TextSelection* match = s.Find(forward, step);
        *found = match ? match->Handle() : nullptr;
        return ASBool{match != nullptr};
    });
}

ASBool PDModel_TextSearchFindNext(PDDoc doc, PDTextSearch search, PDText* found, ProgressMonitorProcs* monitor,
                                  void* monitorData, PDCancelProc cancel, void* cancelData)
{
    // The four monitor and cancel arguments travel as one temporary Step, which lives until
    // FindText returns.
    return FindText(doc, search, found, {monitor, monitorData, cancel, cancelData}, true);
}

ASBool PDModel_TextSearchFindPrevious(PDDoc doc, PDTextSearch search, PDText* found, ProgressMonitorProcs* monitor,
                                      void* monitorData, PDCancelProc cancel, void* cancelData)
{
    return FindText(doc, search, found, {monitor, monitorData, cancel, cancelData}, false);
}

// The document argument is not used; the search handle alone decides what is deleted.
void PDModel_TextSearchDestroy(PDDoc, PDTextSearch search)
{
    EntryGuard::Run([&] { delete &TextSearch::Take(search); });
}

// Built like an image selection, from the page's document and index.
PDText PDModel_PDTextNew(PDPage page)
{
    return EntryGuard::Run([&] {
        PdPage& p = PdPage::FromHandle(page);
        return (new TextSelection(p.Document(), p.Index()))->Handle();
    });
}

void PDModel_PDTextSetMode(PDText text, ASInt32 mode)
{
    WithText(text, [&](TextSelection& t) { t.SetMode(mode); });
}

// Like its image counterpart this takes a point; the mode goes along to SelectAt, and its number
// is returned as it is.
ASInt32 PDModel_PDTextSelectInRect(PDText text, const ASDoublePoint* point, ASInt32 mode)
{
    const ASDoublePoint& at = Checked(point);
    return WithText(text, [&](TextSelection& t) { return ASInt32{t.SelectAt(at, mode)}; });
}

ASBool PDModel_PDTextAddRect(PDText text, const ASDoubleRect* rect)
{
    const ASDoubleRect& area = Checked(rect);
    return WithText(text, [&](TextSelection& t) { return ASBool{t.AddRect(area)}; });
}

// Takes text ranges, not rectangles. They are copied into a vector, so the caller may free the
// array after the call. A count of 0 is accepted even with a null pointer and passes on an empty
// list.
void PDModel_PDTextSelectRects(PDText text, const PDTextRange* ranges, ASInt32 count)
{
    if (count < 0 || (count > 0 && !ranges)) CoreErrors::Raise(kVxErrBadParameter);
    WithText(text, [&](TextSelection& t) { t.SetRanges(std::vector<PDTextRange>(ranges, ranges + count)); });
}

// Both points are required, and the last two arguments are ignored. The points go to SelectRegion
// together with the start page and the current page.
ASBool PDModel_PDTextGetRegion(PDText text, ASInt32 startPage, ASInt32 currentPage, const ASDoublePoint* start,
                               const ASDoublePoint* end, ASInt32, ASInt32)
{
    const ASDoublePoint& from = Checked(start);
    const ASDoublePoint& to = Checked(end);
    return WithText(text, [&](TextSelection& t) { return ASBool{t.SelectRegion(startPage, currentPage, from, to)}; });
}

// The count is the upper limit for PDModel_PDTextGetRange: with 3 ranges the valid indexes are 0
// to 2.
ASInt32 PDModel_PDTextGetNumRanges(PDText text)
{
    return WithText(text, [](TextSelection& t) { return static_cast<ASInt32>(t.Ranges().size()); });
}

void PDModel_PDTextGetRange(PDText text, ASInt32 index, PDTextRange* range)
{
    if (!range) CoreErrors::Raise(kVxErrBadParameter);
    *range = WithText(text, [&](TextSelection& t) {
        // Checked inside the body, because the number of ranges is known only once the handle is
        // resolved. The range is returned by value, so the caller's copy does not depend on the
        // selection's list.
        if (index < 0 || index >= static_cast<ASInt32>(t.Ranges().size())) CoreErrors::Raise(kVxErrBadParameter);
        return t.Ranges()[index];
    });
}

ASInt32 PDModel_PDTextGetPageNumber(PDText text)
{
    return WithText(text, [](TextSelection& t) { return t.PageNumber(); });
}

void PDModel_PDTextGetBoundingRect(PDText text, ASDoubleRect* rect)
{
    if (!rect) CoreErrors::Raise(kVxErrBadParameter);
    *rect = WithText(text, [](TextSelection& t) { return t.BoundingRect(); });
}

// The page handle is resolved inside the guard as well and serves only to supply the page index.
ASBool PDModel_PDTextIsPointInside(PDText text, PDPage page, const ASDoublePoint* point)
{
    const ASDoublePoint& at = Checked(point);
    return WithText(text, [&](TextSelection& t) { return ASBool{t.Contains(PdPage::FromHandle(page).Index(), at)}; });
}

// Hands the quads of one page to the callback. A non-zero answer reaches EachQuad as true, zero as
// false. The quad is passed by address, so a caller that needs it later copies it during the
// callback.
void PDModel_PDTextEnumRangeQuads(PDText text, PDPage page, PDTextQuadProc proc, void* clientData)
{
    if (!proc) CoreErrors::Raise(kVxErrBadParameter);
    WithText(text, [&](TextSelection& t) {
        t.EachQuad(PdPage::FromHandle(page).Index(), [&](const ASDoubleQuad& quad) { return proc(&quad, clientData) != 0; });
    });
}

// Text goes out piece by piece as null-terminated wide strings. The pointer leads into the chunk's
// own storage, so the callback copies what it wants to keep.
void PDModel_PDTextEnumText(PDText text, PDTextChunkProc proc, void* clientData)
{
    if (!proc) CoreErrors::Raise(kVxErrBadParameter);
    WithText(text, [&](TextSelection& t) {
        t.EachChunk([&](const std::wstring& chunk) { return proc(chunk.c_str(), clientData) != 0; });
    });
}

// Ends the life of a handle from PDModel_PDTextNew.
void PDModel_PDTextDestroy(PDText text)
{
    EntryGuard::Run([&] { delete &TextSelection::Take(text); });
}
}  // namespace

void PDModelTextEntries::Fill(HFT table)
{
    // FindText is missing from the list on purpose of its role: it is a helper, reached through
    // the FindNext and FindPrevious entries.
    VX_PUT_ENTRY(table, PDModel_ImageSelectionNew);
    VX_PUT_ENTRY(table, PDModel_ImageSelectionSelectInRect);
    VX_PUT_ENTRY(table, PDModel_ImageSelectionHitTest);
    VX_PUT_ENTRY(table, PDModel_ImageSelectionGetImage);
    VX_PUT_ENTRY(table, PDModel_ImageSelectionGetPageNumber);
    VX_PUT_ENTRY(table, PDModel_ImageSelectionDraw);
    VX_PUT_ENTRY(table, PDModel_ImageSelectionDestroy);
    VX_PUT_ENTRY(table, PDModel_TextSearchCreate);
    VX_PUT_ENTRY(table, PDModel_TextSearchFindNext);
    VX_PUT_ENTRY(table, PDModel_TextSearchFindPrevious);
    VX_PUT_ENTRY(table, PDModel_TextSearchDestroy);
    VX_PUT_ENTRY(table, PDModel_PDTextNew);
    VX_PUT_ENTRY(table, PDModel_PDTextSetMode);
    VX_PUT_ENTRY(table, PDModel_PDTextSelectInRect);
    VX_PUT_ENTRY(table, PDModel_PDTextAddRect);
    VX_PUT_ENTRY(table, PDModel_PDTextSelectRects);
    VX_PUT_ENTRY(table, PDModel_PDTextGetRegion);
    VX_PUT_ENTRY(table, PDModel_PDTextGetNumRanges);
    VX_PUT_ENTRY(table, PDModel_PDTextGetRange);
    VX_PUT_ENTRY(table, PDModel_PDTextGetPageNumber);
    VX_PUT_ENTRY(table, PDModel_PDTextGetBoundingRect);
    VX_PUT_ENTRY(table, PDModel_PDTextIsPointInside);
    VX_PUT_ENTRY(table, PDModel_PDTextEnumRangeQuads);
    VX_PUT_ENTRY(table, PDModel_PDTextEnumText);
    VX_PUT_ENTRY(table, PDModel_PDTextDestroy);
}

}  // namespace vx::core
