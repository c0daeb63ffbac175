/*
 * Implements the basic open, close, page and drawing calls of the table and puts them, together
 * with the entries of other groups, into the slots of a table the caller supplies. A call takes a
 * plain handle, turns it back into a core object with FromHandle, and does its work there.
 * Arguments that must not be null are checked before EntryGuard::Run is entered, and the guarded
 * lambda holds the work on the document or page. The open call yields a document handle, from
 * which the acquire call makes page handles that are given back through the release call.
 */
#include "PDModelTableEntries.h"

#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "files/CoreFile.h"
#include "files/DefaultFileSys.h"
#include "files/ScratchFile.h"
#include "errors/EntryGuard.h"
#include "page/FormDrawMatrix.h"
#include "document/PDModelDocEntries.h"
#include "page/PDModelPageEntries.h"
#include "content/PDModelTextEntries.h"
#include "fonts/PDModelFontEntries.h"
#include "navigation/PDModelNavEntries.h"
#include "render/PDModelRenderEntries.h"
#include "render/PageRenderer.h"
#include "document/PdDocument.h"
#include "page/PdPage.h"
#include "tables/TableFill.h"
#include "tables/PDModelTable.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

namespace {
PDDoc PDModel_DocOpen(ASPathName path, ASFileSys fileSys, PDAuthProc authProc, ASBool doRepair)
{
    CoreRuntime& core = CoreRuntime::Get();
    if (!path) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        CoreFile* file = nullptr;
        ASFileSysRec& resolved = core.FileSystems().Resolve(fileSys);
        // Open reports failure as a code, zero meaning success, so it is turned into a raise here
        // and file is only dereferenced after a success.
        if (ASErrorCode code = CoreFile::Open(resolved, path, kASFileRead, file)) CoreErrors::Raise(code);
        PDDoc doc = PdDocument::Open(core.MuPdf(), *file, authProc, doRepair != 0)->Handle();
        // Reached only once the document has opened, since a raise above leaves the lambda first.
        // NativePath belongs to the core's own file system, so a path of another file system is
        // left alone.
        if (core.FileSys().IsThis(&resolved)) ScratchFile::RemoveLeftBeside(core.FileSys().NativePath(path));
        return doc;
    });
}

ASFile PDModel_DocGetFile(PDDoc doc)
{
    CoreFile* file = PdDocument::FromHandle(doc).File();
    // A document without a file gives null rather than a raise.
    return file ? file->Handle() : nullptr;
}

void PDModel_DocClose(PDDoc doc)
{
    PdDocument& document = PdDocument::FromHandle(doc);
    // The broadcast comes before Close, so handlers receive the handle while the document is still
    // open.
    CoreRuntime::Get().Notifications().Broadcast<PDDocWillCloseProc>(kPDDocWillClose, doc);
    document.Close();
}

ASInt32 PDModel_DocGetNumPages(PDDoc doc)
{
    return EntryGuard::Run([&] { return PdDocument::FromHandle(doc).PageCount(); });
}

PDPage PDModel_DocAcquirePage(PDDoc doc, ASInt32 pageIndex)
{
    return EntryGuard::Run([&] { return PdDocument::FromHandle(doc).AcquirePage(pageIndex).Handle(); });
}

void PDModel_PageRelease(PDPage page)
{
    EntryGuard::Run([&] { PdPage::FromHandle(page).Release(); });
}

// The caller's box is assigned only after the guard has returned a value, so a raise leaves its
// old content.
void PDModel_PageGetCropBox(PDPage page, ASDoubleRect* box)
{
    if (!box) CoreErrors::Raise(kVxErrBadParameter);
    *box = EntryGuard::Run([&] { return PdPage::FromHandle(page).CropBox(); });
}

ASInt32 PDModel_PageGetRotate(PDPage page)
{
    return EntryGuard::Run([&] { return PdPage::FromHandle(page).Rotate(); });
}

void PDModel_PageDrawWithParams(PDPage page, PDDrawParams* params)
{
    // The size must match exactly, as a record of another size has another layout. The null test
    // comes first because size is read through the pointer.
    if (!params || params->size != sizeof(PDDrawParams)) CoreErrors::Raise(kVxErrBadRecord);
    if (!params->dc) CoreErrors::Raise(kVxErrBadParameter);
    EntryGuard::Run([&] {
        // Drawing a page that is busy does nothing and raises nothing. The test takes the raw
        // handle, before it is turned into a page.
        if (!PdPage::IsBusy(page)) PageRenderer::Draw(PdPage::FromHandle(page), *params);
    });
}

ASInt32 PDModel_PageGetFormMatrix(PDPage page, const ASDoubleMatrix* formMatrix, ASDoubleMatrix* result,
                                  ASUns16 rotation)
{
    if (!formMatrix || !result) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        PdPage& shown = PdPage::FromHandle(page);
        // The page's own rotation and the caller's are combined once, and that same turn both
        // shapes the matrix and is returned, so the two agree.
        int turn = FormDrawMatrix::Turn(shown.Rotate(), rotation);
        ASDoubleMatrix userToShown = FormDrawMatrix::ForPage(shown.CropBox(), turn);
        AS_MatrixConcat(result, &userToShown, formMatrix);
        return turn;
    });
}
}  // namespace

// The groups write into the same table after the direct entries, so a slot put twice would keep
// the later function.
void PDModelTableEntries::Fill(HFT table) {
    VX_PUT_ENTRY(table, PDModel_DocOpen);
    VX_PUT_ENTRY(table, PDModel_DocClose);
    VX_PUT_ENTRY(table, PDModel_DocGetNumPages);
    VX_PUT_ENTRY(table, PDModel_DocAcquirePage);
    VX_PUT_ENTRY(table, PDModel_PageRelease);
    VX_PUT_ENTRY(table, PDModel_PageGetCropBox);
    VX_PUT_ENTRY(table, PDModel_PageGetRotate);
    VX_PUT_ENTRY(table, PDModel_PageDrawWithParams);
    VX_PUT_ENTRY(table, PDModel_DocGetFile);
    VX_PUT_ENTRY(table, PDModel_PageGetFormMatrix);
    VX_PUT_ENTRY(table, PDModel_TextToWideString);
    VX_PUT_ENTRY(table, PDModel_TextFromHostString);
    PDModelDocEntries::Fill(table);
    PDModelPageEntries::Fill(table);
    PDModelTextEntries::Fill(table);
    PDModelRenderEntries::Fill(table);
    PDModelNavEntries::Fill(table);
    PDModelFontEntries::Fill(table);
}

}  // namespace vx::core
