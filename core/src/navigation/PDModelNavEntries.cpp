/*
 * Puts the navigation entries of the PDModel table in place: actions, bookmarks, view
 * destinations, name and number trees, page labels and the search for an annotation's page.
 * Handles carry the id of a CosObj, so many entries only rebuild the object, pass it to the class
 * that does the work and wrap the answer again. That work runs inside EntryGuard::Run, reached
 * through WithDoc when the caller names a document and through WithTree when it gives a tree. Tree
 * lookups and the annotation search are worked out here, on top of PdfTree and CosAccess.
 */
#include "PDModelNavEntries.h"

#include "document/CosAccess.h"
#include "cos/CosObjects.h"
#include "errors/EntryGuard.h"
#include "navigation/PageLabels.h"
#include "navigation/PdActions.h"
#include "navigation/PdBookmarks.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "navigation/PdfTree.h"
#include "runtime/TableFill.h"
#include "navigation/ViewDestinations.h"
#include "tables/PDModelTable.h"

namespace vx::core {

namespace {
// Turns the handle into its document inside the guard, so a failing lookup is handled like a
// failure in body. The body's result is returned by value.
template <class Body>
auto WithDoc(PDDoc doc, Body&& body)
{
    return EntryGuard::Run([&] { return body(PdDocument::FromHandle(doc)); });
}

// These three change only the handle's type; the id stays the same.
PDAction ActionOf(CosObj obj) { return PDAction{obj.id}; }
PDBookmark BookmarkOf(CosObj obj) { return PDBookmark{obj.id}; }
PDViewDestination DestOf(CosObj obj) { return PDViewDestination{obj.id}; }

PDAction PDModel_DocGetOpenAction(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return ActionOf(PdActions::OpenAction(d)); });
}

// Takes the id without looking at the object; whether it is an action is for PDModel_ActionIsValid
// to tell.
PDAction PDModel_ActionFromCosObj(CosObj dict) { return PDAction{dict.id}; }

CosObj PDModel_ActionGetCosObj(PDAction action) { return CosObj{action.id}; }

ASBool PDModel_ActionIsValid(PDAction action)
{
    return EntryGuard::Run([&] { return ASBool(PdActions::IsValid(CosObj{action.id})); });
}

Atom PDModel_ActionGetSubtype(PDAction action)
{
    return EntryGuard::Run([&] { return PdActions::Subtype(CosObj{action.id}); });
}

PDViewDestination PDModel_ActionGetDest(PDAction action)
{
    return EntryGuard::Run([&] { return DestOf(PdActions::Dest(CosObj{action.id})); });
}

PDAction PDModel_ActionNewFromDest(PDDoc doc, PDViewDestination dest, PDDoc)
{
    return WithDoc(doc, [&](PdDocument& d) { return ActionOf(PdActions::NewFromDest(d, CosObj{dest.id})); });
}

void PDModel_ActionDestroy(PDAction action)
{
    EntryGuard::Run([&] { PdActions::Destroy(CosObj{action.id}); });
}

PDBookmark PDModel_DocGetBookmarkRoot(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return BookmarkOf(PdBookmarks::Root(d)); });
}

ASBool PDModel_BookmarkIsValid(PDBookmark bookmark)
{
    return EntryGuard::Run([&] { return ASBool(PdBookmarks::IsValid(CosObj{bookmark.id})); });
}

ASBool PDModel_BookmarkEqual(PDBookmark a, PDBookmark b)
{
    return EntryGuard::Run([&] { return ASBool(CosObjects::Equal(CosObj{a.id}, CosObj{b.id})); });
}

ASBool PDModel_BookmarkHasChildren(PDBookmark bookmark)
{
    // Id 0 stands for no bookmark, so a first child with another id means there are children.
    return EntryGuard::Run([&] { return ASBool(PdBookmarks::FirstChild(CosObj{bookmark.id}).id != 0); });
}

PDBookmark PDModel_BookmarkGetFirstChild(PDBookmark bookmark)
{
    return EntryGuard::Run([&] { return BookmarkOf(PdBookmarks::FirstChild(CosObj{bookmark.id})); });
}

PDBookmark PDModel_BookmarkGetNext(PDBookmark bookmark)
{
    return EntryGuard::Run([&] { return BookmarkOf(PdBookmarks::Next(CosObj{bookmark.id})); });
}

PDAction PDModel_BookmarkGetAction(PDBookmark bookmark)
{
    return EntryGuard::Run([&] { return ActionOf(PdBookmarks::Action(CosObj{bookmark.id})); });
}

void PDModel_BookmarkSetAction(PDBookmark bookmark, PDAction action)
{
    EntryGuard::Run([&] { PdBookmarks::SetAction(CosObj{bookmark.id}, CosObj{action.id}); });
}

void PDModel_BookmarkUnlink(PDBookmark bookmark)
{
    EntryGuard::Run([&] { PdBookmarks::Unlink(CosObj{bookmark.id}); });
}

void PDModel_BookmarkDestroy(PDBookmark bookmark)
{
    EntryGuard::Run([&] { PdBookmarks::Destroy(CosObj{bookmark.id}); });
}

PDViewDestination PDModel_ViewDestCreate(PDDoc doc, PDPage page, Atom fitType, const ASDoubleRect* rect, double zoom,
                                         ASInt32 pageNumber)
{
    // Unlike the page, the rectangle is required, since it is dereferenced below.
    if (!rect) CoreErrors::Raise(kVxErrBadParameter);
    return WithDoc(doc, [&](PdDocument& d) {
        // The page handle may be null; Create then gets neither a page object nor its document,
        // and has the page number to go by. With a page, its own document is passed beside d, as
        // the two may differ.
        PdPage* p = page ? &PdPage::FromHandle(page) : nullptr;
        return DestOf(ViewDestinations::Create(d, p ? &p->Document() : nullptr, p ? p->Object() : nullptr, fitType,
                                               *rect, zoom, pageNumber));
    });
}

void PDModel_ViewDestGetAttrs(PDViewDestination dest, ASInt32* page, Atom* fitType, ASDoubleRect* rect, double* zoom)
{
    ViewDestinations::Attrs attrs = EntryGuard::Run([&] { return ViewDestinations::AttrsOf(CosObj{dest.id}); });
    // Each output may be null when the caller has no use for it.
    if (page) *page = attrs.page;
    if (fitType) *fitType = attrs.fitType;
    if (rect) *rect = attrs.rect;
    if (zoom) *zoom = attrs.zoom;
}

ASInt32 PDModel_ViewDestGetPageNumber(PDViewDestination dest, PDDoc doc)
{
    return WithDoc(doc, [&](PdDocument& d) { return ViewDestinations::PageNumber(CosObj{dest.id}, d); });
}

PDViewDestination PDModel_DocFindNamedDest(PDDoc doc, CosObj name)
{
    return WithDoc(doc, [&](PdDocument& d) { return DestOf(ViewDestinations::FindNamed(d, name)); });
}

PDNameTree PDModel_DocGetNameTree(PDDoc doc, Atom name)
{
    // The tree's name arrives as an atom, while MuPDF looks keys up by text.
    const char* text = CosAccess::NameOf(name);
    return WithDoc(doc, [&](PdDocument& d) {
        CosAccess access(d);
        pdf_obj* names = nullptr;
        access.Call([&] {
            fz_context* ctx = access.Ctx();
            // The atom for "Dests" leads to Root/Names/Dests. A document without a Names
            // dictionary, or without that tree in it, leaves names null.
            names = pdf_dict_gets(ctx, pdf_dict_getp(ctx, pdf_trailer(ctx, access.Pdf()), "Root/Names"), text);
        });
        return access.Wrap(names);
    });
}

// Runs body with the tree's document held and its root object; a null tree is empty.
template <class Body>
void WithTree(CosObj tree, Body&& body)
{
    // For a null tree body does not run at all, so callers give their result its default
    // beforehand and let body overwrite it.
    EntryGuard::Run([&] {
        if (tree.id == 0) return;
        // The document is found from the tree's own handle, which is why the tree entries take no
        // PDDoc.
        CosAccess access(tree);
        body(access, access.Object(tree));
    });
}

ASBool PDModel_NameTreeIsValid(PDNameTree tree)
{
    // Remains the answer for a null tree.
    bool valid = false;
    WithTree(tree, [&](CosAccess& access, pdf_obj* root) { valid = PdfTree::IsValid(access, root, PDF_NAME(Names)); });
    return valid;
}

// The caller's procedure may raise: its error ends the walk and leaves the entry.
template <class Proc>
void EnumerateTree(CosObj tree, pdf_obj* leafKey, Proc proc, void* clientData)
{
    // Checked before the tree, so a missing procedure is an error for a null tree too.
    if (!proc) CoreErrors::Raise(kVxErrBadParameter);
    WithTree(tree, [&](CosAccess& access, pdf_obj* root) {
        // Only adds the caller's clientData; the procedure's result goes back to the walk
        // unchanged.
        PdfTree::Enumerate(access, root, leafKey, [&](CosObj key, CosObj value) { return proc(key, value, clientData); });
    });
}

void PDModel_NameTreeEnum(PDNameTree tree, PDNameTreeEnumProc proc, void* clientData)
{
    // The leaves of a name tree hold their pairs under Names, those of a number tree under Nums;
    // otherwise the two walks are the same.
    EnumerateTree(tree, PDF_NAME(Names), proc, clientData);
}

void PDModel_NumTreeEnum(PDNumTree tree, PDNumTreeEnumProc proc, void* clientData)
{
    EnumerateTree(tree, PDF_NAME(Nums), proc, clientData);
}

CosObj PDModel_NameTreeGet(PDNameTree tree, const char* key, ASInt32 length)
{
    // A null key passes only with length 0, and then asks for the empty key.
    if (length < 0 || (length > 0 && !key)) CoreErrors::Raise(kVxErrBadParameter);
    // Made with the given length, so a key may contain zero bytes and needs no terminator.
    std::string_view wanted(key ? key : "", length);
    // Returned as it is when the tree is null or no key matches.
    CosObj found;
    WithTree(tree, [&](CosAccess& access, pdf_obj* root) {
        // Compares entry after entry rather than searching by order, so a tree whose keys are not
        // sorted still gives its entry. Of equal keys the first one counts.
        for (const PdfTree::Entry& entry : PdfTree::Entries(access, root, PDF_NAME(Names))) {
            const char* bytes = nullptr;
            size_t size = 0;
            access.Call([&] {
                // A key that is no string leaves bytes null and is skipped.
                if (pdf_is_string(access.Ctx(), entry.key)) bytes = pdf_to_string(access.Ctx(), entry.key, &size);
            });
            // Length and bytes must both agree: "Ch" does not find "Ch1".
            if (!bytes || std::string_view(bytes, size) != wanted) continue;
            found = access.Wrap(entry.value, entry.leaf);
            return;
        }
    });
    return found;
}

void PDModel_NumTreeRemove(PDNumTree tree, ASInt32 key)
{
    WithTree(tree, [&](CosAccess& access, pdf_obj* root) {
        for (const PdfTree::Entry& entry : PdfTree::Entries(access, root, PDF_NAME(Nums))) {
            int matches = 0;
            // The type is tested as well because pdf_to_int gives 0 for what is no number; such a
            // key would otherwise match key 0.
            access.Call([&] { matches = pdf_is_int(access.Ctx(), entry.key) && pdf_to_int(access.Ctx(), entry.key) == key; });
            if (!matches) continue;
            PdfTree::Remove(access, entry);
            // The entries were listed before the removal, so the loop ends here instead of going
            // on with that list. A second entry with the same key stays, and a key that is not
            // found changes nothing.
            return;
        }
    });
}

CosObj PDModel_DocGetPageLabel(PDDoc doc, ASInt32 page, ASInt32* firstPage, ASInt32* lastPage)
{
    // The label and the range it covers come from one lookup; the two outputs are optional.
    PageLabels::Range range = WithDoc(doc, [&](PdDocument& d) { return PageLabels::Lookup(d, page); });
    if (firstPage) *firstPage = range.first;
    if (lastPage) *lastPage = range.last;
    return range.label;
}

// The page an annotation's "P" names, else the page whose "Annots" holds it.
ASInt32 PDModel_DocFindAnnotPageNumber(PDDoc doc, PDAnnot annot)
{
    return WithDoc(doc, [&](PdDocument& d) {
        CosObj dict{annot.id};
        CosAccess access(dict);
        // The annotation's id leads to its own document, which has to be the one asked about, or
        // the page number would belong to another document.
        if (&access.Document() != &d) CoreErrors::Raise(kVxErrBadParameter);
        pdf_obj* object = access.Dict(dict);
        // Returned when neither way finds a page.
        int page = -1;
        access.Call([&] {
            fz_context* ctx = access.Ctx();
            pdf_obj* named = pdf_dict_get(ctx, object, PDF_NAME(P));
            if (named) page = pdf_lookup_page_number(ctx, access.Pdf(), named);
            // Runs only while no page is known: when P is missing or its lookup gave a negative
            // number. It stops after the page that holds the annotation.
            for (int i = 0, count = pdf_count_pages(ctx, access.Pdf()); page < 0 && i < count; ++i) {
                pdf_obj* annots = pdf_dict_get(ctx, pdf_lookup_page_obj(ctx, access.Pdf(), i), PDF_NAME(Annots));
                // Both sides are resolved before they are compared, so it does not matter whether
                // the array or the handle holds a reference or the object itself.
                for (int j = 0, n = pdf_array_len(ctx, annots); j < n; ++j)
                    if (pdf_resolve_indirect(ctx, pdf_array_get(ctx, annots, j)) == pdf_resolve_indirect(ctx, object))
                        page = i;
            }
        });
        return ASInt32(page);
    });
}
}  // namespace

// The entries above are local to this namespace, so callers reach them through the table alone: a
// new one has to be added here too.
void PDModelNavEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PDModel_DocGetOpenAction);
    VX_PUT_ENTRY(table, PDModel_DocGetNameTree);
    VX_PUT_ENTRY(table, PDModel_NameTreeIsValid);
    VX_PUT_ENTRY(table, PDModel_NameTreeEnum);
    VX_PUT_ENTRY(table, PDModel_NameTreeGet);
    VX_PUT_ENTRY(table, PDModel_NumTreeEnum);
    VX_PUT_ENTRY(table, PDModel_NumTreeRemove);
    VX_PUT_ENTRY(table, PDModel_DocGetPageLabel);
    VX_PUT_ENTRY(table, PDModel_DocFindNamedDest);
    VX_PUT_ENTRY(table, PDModel_DocFindAnnotPageNumber);
    VX_PUT_ENTRY(table, PDModel_DocGetBookmarkRoot);
    VX_PUT_ENTRY(table, PDModel_ActionIsValid);
    VX_PUT_ENTRY(table, PDModel_ActionFromCosObj);
    VX_PUT_ENTRY(table, PDModel_ActionGetCosObj);
    VX_PUT_ENTRY(table, PDModel_ActionGetSubtype);
    VX_PUT_ENTRY(table, PDModel_ActionGetDest);
    VX_PUT_ENTRY(table, PDModel_ActionNewFromDest);
    VX_PUT_ENTRY(table, PDModel_ActionDestroy);
    VX_PUT_ENTRY(table, PDModel_BookmarkIsValid);
    VX_PUT_ENTRY(table, PDModel_BookmarkEqual);
    VX_PUT_ENTRY(table, PDModel_BookmarkHasChildren);
    VX_PUT_ENTRY(table, PDModel_BookmarkGetFirstChild);
    VX_PUT_ENTRY(table, PDModel_BookmarkGetNext);
    VX_PUT_ENTRY(table, PDModel_BookmarkGetAction);
    VX_PUT_ENTRY(table, PDModel_BookmarkSetAction);
    VX_PUT_ENTRY(table, PDModel_BookmarkUnlink);
    VX_PUT_ENTRY(table, PDModel_BookmarkDestroy);
    VX_PUT_ENTRY(table, PDModel_ViewDestCreate);
    VX_PUT_ENTRY(table, PDModel_ViewDestGetAttrs);
    VX_PUT_ENTRY(table, PDModel_ViewDestGetPageNumber);
}

}  // namespace vx::core
