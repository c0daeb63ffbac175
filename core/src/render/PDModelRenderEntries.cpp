/*
 * Implements the drawing entries of the PDModel table: drawing a page in one call, drawing it in
 * steps, drawing a single form, and reading or setting rendering preferences and optional-content
 * visibility. The entries check their plain arguments, turn handles into objects and leave the
 * drawing to PageRenderer, RenderContext or FormRunner. The stepwise path starts with
 * PageRenderBegin, whose handle goes to PageRenderCosObj and PageRenderToDC and finally to
 * PageRenderEnd.
 */
#include "PDModelRenderEntries.h"

#include "runtime/CancelPoll.h"
#include "document/CosAccess.h"
#include "errors/EntryGuard.h"
#include "render/FormRunner.h"
#include "render/PageRenderer.h"
#include "document/PdDocument.h"
#include "document/PdPage.h"
#include "render/PixmapDrawing.h"
#include "render/RenderContext.h"
#include "render/RenderingPrefs.h"
#include "runtime/TableFill.h"
#include "tables/PDModelTable.h"

namespace vx::core {

namespace {
// The usage name given to MuPDF, both for drawing a form and for testing visibility.
constexpr char kView[] = "View";

// Turns a pointer argument into a reference and raises on null. The reference points to the
// caller's own value, so it is good only during the call.
template <class T>
const T& Required(const T* value)
{
    if (!value) CoreErrors::Raise(kVxErrBadParameter);
    return *value;
}

// The form XObject of a handle, which must be a stream of the given document when one is given.
pdf_obj* FormOf(CosObj form, PdDocument* expected)
{
    CosAccess access(form);
    // Object numbers have meaning only inside their own document, so a form from another one is
    // refused.
    if (expected && &access.Document() != expected) CoreErrors::Raise(kVxErrBadParameter);
    pdf_obj* object = access.Object(form);
    int isStream = 0;
    // The result is carried out in a local, and the raise happens after the MuPDF call has ended.
    access.Call([&] { isStream = pdf_is_stream(access.Ctx(), object); });
    if (!isStream) CoreErrors::Raise(kVxErrBadParameter);
    return object;
}

void PDModel_PageDrawToWindow(PDPage page, void*, VxDC dc, void*, const ASDoubleMatrix* matrix,
                              const ASDoubleRect* updateRect, PDCancelProc cancelProc, void* cancelProcClientData)
{
    const ASDoubleMatrix& m = Required(matrix);
    if (!dc) CoreErrors::Raise(kVxErrBadParameter);
    EntryGuard::Run([&] {
        // A busy page is skipped silently: nothing is drawn and no error is raised. The test takes
        // the handle and comes before FromHandle.
        if (!PdPage::IsBusy(page))
            PageRenderer::Draw(PdPage::FromHandle(page), dc, m, updateRect, cancelProc, cancelProcClientData);
    });
}

PDRenderContext PDModel_PageRenderBegin(PDPage page, const ASDoubleMatrix* matrix, const ASDoubleRect* updateRect,
                                        void*)
{
    const ASDoubleMatrix& m = Required(matrix);
    // The caller receives only a handle, which the later steps turn back into the context.
    return EntryGuard::Run([&] { return RenderContext::Begin(PdPage::FromHandle(page), m, updateRect).Handle(); });
}

// The page must be the context's own.
RenderContext& ContextOf(PDPage page, PDRenderContext context)
{
    RenderContext& found = RenderContext::FromHandle(context);
    // Compares addresses, so the page handle must lead to the very object the context was begun
    // with.
    if (&PdPage::FromHandle(page) != &found.Page()) CoreErrors::Raise(kVxErrBadParameter);
    return found;
}

void PDModel_PageRenderCosObj(PDPage page, PDRenderContext context, CosObj form, const ASDoubleMatrix* matrix)
{
    const ASDoubleMatrix& m = Required(matrix);
    EntryGuard::Run([&] {
        RenderContext& found = ContextOf(page, context);
        // The form must come from the document of the context's page, and it is added with its own
        // matrix, separate from the one given to Begin.
        found.AddForm(FormOf(form, &found.Page().Document()), m);
    });
}

void PDModel_PageRenderToDC(PDPage page, PDRenderContext context, VxDC dc)
{
    if (!dc) CoreErrors::Raise(kVxErrBadParameter);
    EntryGuard::Run([&] { ContextOf(page, context).ToDC(dc); });
}

// Takes no page, so unlike the two steps before it there is no check that page and context belong
// together.
void PDModel_PageRenderEnd(PDRenderContext context)
{
    EntryGuard::Run([&] { RenderContext::Take(context).End(); });
}

void PDModel_DrawCosObjToWindow(void*, VxDC dc, CosObj form, const ASDoubleMatrix* matrix,
                                const ASDoubleRect* updateRect, void*)
{
    const ASDoubleMatrix& m = Required(matrix);
    if (!dc) CoreErrors::Raise(kVxErrBadParameter);
    EntryGuard::Run([&] {
        // Null means that any document will do, as there is no page to compare with; the owner is
        // then found from the handle itself.
        pdf_obj* object = FormOf(form, nullptr);
        PdDocument& doc = CosHandleTable::OwnerOf(form);
        fz_context* ctx = doc.Context();
        fz_matrix ctm = PixmapDrawing::ToMuPdf(m);
        // This entry has no cancel procedure to offer, so the poll is made with null for both the
        // procedure and its client data.
        CancelPoll poll(nullptr, nullptr);
        PixmapDrawing::Draw(dc, doc, PixmapDrawing::Area(dc, updateRect), poll,
                            [&](fz_device* device, fz_cookie* cookie) {
                                // The drawing code supplies the device and the cookie; the form,
                                // its document and the converted matrix come from this call.
                                FormRunner::Run(ctx, doc.Pdf(), object, device, ctm, kView, cookie);
                            });
    });
}

void PDModel_SetRenderingPrefs(const PDRenderingPrefs* prefs)
{
    // Preferences are replaced as a whole, so a caller that wants to change one field should first
    // read the current record.
    if (!prefs || prefs->size != sizeof(PDRenderingPrefs)) CoreErrors::Raise(kVxErrBadRecord);
    RenderingPrefs::Set(*prefs);
}

// The caller must set the size field before the call, even though the record is about to be
// overwritten.
void PDModel_GetRenderingPrefs(PDRenderingPrefs* prefs)
{
    if (!prefs || prefs->size != sizeof(PDRenderingPrefs)) CoreErrors::Raise(kVxErrBadRecord);
    *prefs = RenderingPrefs::Get();
}

// A document has one optional-content context, MuPDF's current layer configuration; the
// context's handle is the document's, seen through another type, so it lives as long.
PDOCContext PDModel_DocGetOCContext(PDDoc doc)
{
    return EntryGuard::Run([&] { return reinterpret_cast<PDOCContext>(PdDocument::FromHandle(doc).Handle()); });
}

// The reverse of PDModel_DocGetOCContext: the same handle value is read as a document again.
PDDoc PDModel_OCContextGetDoc(PDOCContext context)
{
    return EntryGuard::Run([&] { return PdDocument::FromHandle(reinterpret_cast<PDDoc>(context)).Handle(); });
}

// Looks only at the annotation's OC entry. Annotation flags, such as hidden, play no part in the
// answer.
ASBool PDModel_AnnotIsVisibleInContext(PDAnnot annot, PDOCContext context)
{
    return EntryGuard::Run([&] {
        PdDocument& doc = PdDocument::FromHandle(reinterpret_cast<PDDoc>(context));
        CosObj dict{annot.id};
        CosAccess access(dict);
        // The annotation must belong to the document the context stands for, since the layer
        // states are read from that document.
        if (&access.Document() != &doc) CoreErrors::Raise(kVxErrBadParameter);
        pdf_obj* object = access.Dict(dict);
        int hidden = 0;
        access.Call([&] {
            // An annotation without an OC entry passes null here, which MuPDF treats as not
            // hidden, so the result is true.
            hidden = pdf_is_ocg_hidden(access.Ctx(), access.Pdf(), nullptr, kView,
                                       pdf_dict_get(access.Ctx(), object, PDF_NAME(OC)));
        });
        return ASBool(!hidden);
    });
}

// The variant that takes its arguments in one record. The size is checked before dc is read, and a
// busy page is skipped as in PDModel_PageDrawToWindow.
void PDModel_PageDrawWithParams(PDPage page, PDDrawParams* params)
{
    if (!params || params->size != sizeof(PDDrawParams)) CoreErrors::Raise(kVxErrBadRecord);
    if (!params->dc) CoreErrors::Raise(kVxErrBadParameter);
    EntryGuard::Run([&] {
        if (!PdPage::IsBusy(page)) PageRenderer::Draw(PdPage::FromHandle(page), *params);
    });
}
}  // namespace

// Called from PDModelTableEntries::Fill with the table shared by all PDModel areas, so only the
// slots of the functions above may be written.
void PDModelRenderEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PDModel_PageDrawWithParams);
    VX_PUT_ENTRY(table, PDModel_PageDrawToWindow);
    VX_PUT_ENTRY(table, PDModel_PageRenderBegin);
    VX_PUT_ENTRY(table, PDModel_PageRenderCosObj);
    VX_PUT_ENTRY(table, PDModel_PageRenderToDC);
    VX_PUT_ENTRY(table, PDModel_PageRenderEnd);
    VX_PUT_ENTRY(table, PDModel_DrawCosObjToWindow);
    VX_PUT_ENTRY(table, PDModel_SetRenderingPrefs);
    VX_PUT_ENTRY(table, PDModel_GetRenderingPrefs);
    VX_PUT_ENTRY(table, PDModel_DocGetOCContext);
    VX_PUT_ENTRY(table, PDModel_OCContextGetDoc);
    VX_PUT_ENTRY(table, PDModel_AnnotIsVisibleInContext);
}

}  // namespace vx::core
