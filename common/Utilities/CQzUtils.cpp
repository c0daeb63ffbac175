/*
 * Works on PDF pages and streams through the host's function tables. Flattening runs from
 * PDDocFlatten over FlattenPages and PDPageFlatten to FlattenPage, which draws annotation
 * appearances into the page content and then removes the annotations, with IsDrawn and IsKept
 * choosing which. Other entry points measure a form, fill a page with one, or save a stream to a
 * file. The guarded entry points turn host errors into false, while the inner helpers let them
 * pass up.
 */
#include "CQzUtils.h"

#include <string>

#include "CommonStringIds.h"
#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "Files/CQzFilePath.h"
#include "Pdf/CQzContent.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "Utilities/QzModuleStrings.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"

namespace {

constexpr const char* kSource = "Utilities\\CQzUtils";
constexpr int kCopyChunk = 3000;

CosObj NullObj() { return QZ_CALL(gCOSHFT, COS_NewNull)(); }

ASDoubleRect ReadBox(CQzCosArray& box)
{
    double v[4];
    for (int i = 0; i < 4; ++i) v[i] = QZ_CALL(gCOSHFT, COS_RealValue)(box.GetCosObjByIndex(i));
    // PDF lists a box as left, bottom, right, top, while the rectangle takes left, top, right,
    // bottom: [10 20 110 220] becomes {10, 220, 110, 20}.
    return ASDoubleRect{v[0], v[3], v[2], v[1]};
}

ASDoubleMatrix ReadMatrix(CQzCosDict& form)
{
    CQzCosArray array(form.GetDoc(), form.GetKeyCosObj(QzAtom("Matrix"), false));
    if (array.IsNull()) return ASDoubleMatrix();
    double v[6];
    for (int i = 0; i < 6; ++i) v[i] = QZ_CALL(gCOSHFT, COS_RealValue)(array.GetCosObjByIndex(i));
    return ASDoubleMatrix{v[0], v[1], v[2], v[3], v[4], v[5]};
}

// An entry of `dict` that is a dictionary, made (direct) when it is not.
CosObj SubDict(CQzCosDict& dict, const char* key)
{
    const CosObj entry = dict.GetKeyCosObj(QzAtom(key), false);
    if (CQzCosObj(dict.GetDoc(), entry).GetType() == kQzCosDict) return entry;
    const CosObj made = CQzCosDict(dict.GetDoc(), false, 1).GetCosObj();
    dict.AddKey(QzAtom(key), made);
    return made;
}

}  // namespace

bool CQzUtils::GetFormBBox(CosObj form, ASDoubleRect* out)
{
    bool isStream = false;
    const bool read = QZ_GUARDED(kSource, "CQzUtils::GetFormBBox", [&] {
        isStream = QZ_CALL(gCOSHFT, COS_ObjGetType)(form) == kQzCosStream;
        // Leaving the lambda early still counts as success for the guard, so isStream is what
        // makes the result false; out is then not written.
        if (!isStream) return;
        const CosDoc doc = QZ_CALL(gCOSHFT, COS_ObjGetDoc)(form);
        CQzCosDict dict(doc, QZ_CALL(gCOSHFT, COS_StreamGetDict)(form));
        CQzCosArray bboxArray(doc, dict.GetKeyCosObj(QzAtom("BBox"), true));
        const ASDoubleRect bbox = ReadBox(bboxArray);
        const ASDoubleMatrix matrix = ReadMatrix(dict);
        QZ_CALL(gASHFT, AS_MatrixTransformRect)(&matrix, &bbox, out);
    });
    return read && isStream;
}

bool CQzUtils::PDPagePutSimpleForm(PDPage page, CosObj form, Atom name)
{
    return QZ_GUARDED(kSource, "CQzUtils::PDPagePutSimpleForm", [&] {
        const CosObj pageObj = QZ_CALL(gPDModelHFT, PDModel_PageGetCosObj)(page);
        const CosDoc doc = QZ_CALL(gCOSHFT, COS_ObjGetDoc)(pageObj);
        // Saves the graphics state, draws the form by its resource name and restores the state;
        // for the name Fm0 this reads "q /Fm0 Do Q ". The string is declared before the stream
        // opened over its bytes, so it outlives it.
        const std::string text = std::string("q /") + QZ_CALL(gCoreHFT, Core_AtomToString)(name) + " Do Q ";
        CQzASStream source;
        source.SetStream(QZ_CALL(gASHFT, AS_MemStreamOpen)(text.data(), static_cast<ASInt32>(text.size())));
        CQzCosDict pageDict(doc, pageObj);
        const CosObj contents =
            QZ_CALL(gCOSHFT, COS_NewStream)(doc, true, source.GetStream(), 0, false, NullObj(), NullObj(), -1);
        pageDict.AddKey(QzAtom("Contents"), contents);
        ASDoubleRect box;
        if (GetFormBBox(form, &box)) {
            ASDoubleRect frame;
            // The page takes the size of the transformed box: left 10, bottom 20, right 110 and
            // top 220 give a right of 100 and a top of 200. If the box cannot be read, the page
            // boxes stay as they were.
            frame.top = box.top - box.bottom;
            frame.right = box.right - box.left;
            QZ_CALL(gPDModelHFT, PDModel_PageSetMediaBox)(page, &frame);
            QZ_CALL(gPDModelHFT, PDModel_PageSetCropBox)(page, &frame);
        }
        CQzCosDict resources(doc, SubDict(pageDict, "Resources"));
        CQzCosDict(doc, SubDict(resources, "XObject")).AddKey(name, form);
    });
}

bool CQzUtils::IsDrawn(ASInt32 flags, int mode)
{
    if (flags & kPDAnnotHidden) return false;
    // Hidden ones are already ruled out; kQzFlattenAll draws the rest, another mode only those
    // flagged for printing.
    return mode == kQzFlattenAll || (flags & kPDAnnotPrint);
}

bool CQzUtils::IsKept(ASInt32 flags, int mode)
{
    // Keeps what is neither hidden nor printed, and only in kQzFlattenPrinting: an annotation with
    // flags 0 is kept there, but drawn and removed with kQzFlattenAll.
    return mode == kQzFlattenPrinting && !(flags & (kPDAnnotHidden | kPDAnnotPrint));
}

void CQzUtils::EndTextFieldEditing(PDDoc doc)
{
    const AVDoc front = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetActiveDoc_Internal)();
    // Nothing happens without a front document, when its selection is not a text-field edit, or
    // when doc has no AVDoc.
    if (!front) return;
    if (QZ_CALL(gZevaDoriHFT, qzhost::AVDocGetSelectionType_Internal)(front) != QzAtom("TextFieldForms_TextEdit"))
        return;
    if (const AVDoc shown = QZ_CALL(gZevaDoriHFT, qzhost::AVDocFromPDDoc_Internal)(doc))
        QZ_CALL(gZevaDoriHFT, qzhost::AVDocClearSelection_Internal)(shown, 1);
}

// A dictionary of appearance states gives the state the annotation is in ("AS").
CosObj CQzUtils::Appearance(PDAnnot annot, ASDoubleRect& rect)
{
    const Atom subtype = QZ_CALL(gPDModelHFT, PDModel_AnnotGetSubtype)(annot);
    const PDAnnotHandler handler = QZ_CALL(gPDModelHFT, PDModel_AnnotGetHandler)(subtype);
    // A handler that can give an appearance has the last word: if its result is not a stream, the
    // AP entry is not consulted.
    if (handler && handler->getAppearance) {
        const CosObj appearance = handler->getAppearance(handler, annot, &rect, true);
        return QZ_CALL(gCOSHFT, COS_ObjGetType)(appearance) == kQzCosStream ? appearance : NullObj();
    }
    const CosObj annotObj = QZ_CALL(gPDModelHFT, PDModel_AnnotGetCosObj)(annot);
    const CosDoc doc = QZ_CALL(gCOSHFT, COS_ObjGetDoc)(annotObj);
    CQzCosDict dict(doc, annotObj);
    if (dict.GetType() != kQzCosDict) return NullObj();
    QZ_CALL(gPDModelHFT, PDModel_AnnotGetRect)(annot, &rect);
    CQzCosDict entry(doc, dict.GetKeyCosObj(QzAtom("AP"), false));
    if (entry.GetType() == kQzCosStream) return entry.GetCosObj();
    if (entry.GetType() != kQzCosDict) return NullObj();
    CQzCosDict normal(doc, entry.GetKeyCosObj(QzAtom("N"), false));
    if (normal.GetType() == kQzCosDict) {
        CQzCosObj state(doc, dict.GetKeyCosObj(QzAtom("AS"), false));
        if (state.GetType() != kQzCosName) return NullObj();
        // Swaps the dictionary of states for the entry that AS names; if that is no stream, the
        // result is the null object.
        normal.SetCosObj(normal.GetKeyCosObj(state.GetName(), false));
    }
    return normal.GetType() == kQzCosStream ? normal.GetCosObj() : NullObj();
}

bool CQzUtils::PDPageFlatten(PDPage page, int mode)
{
    return QZ_GUARDED(kSource, "CQzUtils::PDPageFlatten", [&] { FlattenPage(page, mode); });
}

void CQzUtils::FlattenPage(PDPage page, int mode)
{
    const int count = QZ_CALL(gPDModelHFT, PDModel_PageGetNumAnnots)(page);
    if (count <= 0) return;
    const PDDoc doc = QZ_CALL(gPDModelHFT, PDModel_PageGetDoc)(page);
    CQzContent content(doc, QZ_CALL(gPDModelHFT, PDModel_PageGetNumber)(page));
    if (!content.HasDoc()) QzThrowStep(kQzStepCreateFailed);
    EndTextFieldEditing(doc);
    bool wrapped = false;
    for (int i = 0; i < count; ++i) {
        const PDAnnot annot = QZ_CALL(gPDModelHFT, PDModel_PageGetAnnot)(page, i);
        if (!IsDrawn(QZ_CALL(gPDModelHFT, PDModel_AnnotGetFlags)(annot), mode)) continue;
        // The page's own content is enclosed in q and Q once, ahead of the first form, so that
        // graphics state it leaves changed is restored at the closing Q. A page with nothing to
        // draw is not wrapped.
        if (!wrapped) {
            content.AddCosContentString("q ", 0);
            content.AddCosContentString("Q ", kQzContentEnd);
            wrapped = true;
        }
        ASDoubleRect rect;
        const CosObj appearance = Appearance(annot, rect);
        // An annotation without an appearance stream draws nothing, yet the loop below removes it
        // unless IsKept holds.
        if (QZ_CALL(gCOSHFT, COS_ObjGetType)(appearance) == kQzCosStream) content.AddCosForm(appearance, rect);
    }
    // Removal is a second pass because it shifts the indexes. Here i moves on only past a kept
    // annotation: of three with just the second kept, the first goes at 0, the second stays at 0,
    // and the third goes at 1.
    for (int i = 0; i < QZ_CALL(gPDModelHFT, PDModel_PageGetNumAnnots)(page);) {
        const PDAnnot annot = QZ_CALL(gPDModelHFT, PDModel_PageGetAnnot)(page, i);
        if (IsKept(QZ_CALL(gPDModelHFT, PDModel_AnnotGetFlags)(annot), mode))
            ++i;
        else
            QZ_CALL(gPDModelHFT, PDModel_PageRemoveAnnot)(page, i);
    }
    QZ_CALL(gPDModelHFT, PDModel_PageNotifyContentsChanged)(page);
}

// A monitor that was begun is always ended, also after an error.
bool CQzUtils::PDDocFlatten(PDDoc doc, ProgressMonitorProcs* monitor, void* monitorData)
{
    if (monitor && monitor->beginOperation) monitor->beginOperation(monitorData);
    const bool flattened =
        QZ_GUARDED(kSource, "CQzUtils::PDDocFlatten", [&] { FlattenPages(doc, monitor, monitorData); });
    if (monitor && monitor->endOperation) monitor->endOperation(monitorData);
    return flattened;
}

void CQzUtils::FlattenPages(PDDoc doc, ProgressMonitorProcs* monitor, void* monitorData)
{
    // The first page that fails ends the run: earlier pages stay flattened and AcroForm is not
    // removed.
    const int count = QZ_CALL(gPDModelHFT, PDModel_DocGetNumPages)(doc);
    if (monitor && monitor->setDuration) monitor->setDuration(count, monitorData);
    if (monitor && monitor->setCurrValue) monitor->setCurrValue(0, monitorData);
    const std::wstring text = QzLoadString(CommonStringIds::kFlatteningPages);
    for (int i = 0; i < count; ++i) {
        const PDPage page = QZ_CALL(gPDModelHFT, PDModel_DocAcquirePage)(doc, i);
        const bool flattened = PDPageFlatten(page, kQzFlattenAll);
        // Released before the result is tested, so a failed page is not left acquired.
        QZ_CALL(gPDModelHFT, PDModel_PageRelease)(page);
        if (!flattened) QzThrowStep(kQzStepCreateFailed);
        // Counts finished pages, so three pages run from 0 to 3, the duration set above.
        if (monitor && monitor->setCurrValue) monitor->setCurrValue(i + 1, monitorData);
        if (monitor && monitor->setText) {
            ASText status = QZ_CALL(gASExtraHFT, ASExtra_TextFromUnicode)(text.c_str(), kASTextUnicodeFormat);
            monitor->setText(status, monitorData);
            QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(status);
        }
    }
    CQzCosDict root(nullptr, QZ_CALL(gCOSHFT, COS_DocGetRoot)(QZ_CALL(gPDModelHFT, PDModel_DocGetCosDoc)(doc)));
    // With kQzFlattenAll no annotation is kept, so the pages have no field widgets left for the
    // form dictionary to describe.
    if (root.HasKey(QzAtom("AcroForm"))) root.RemoveKey(QzAtom("AcroForm"), true);
}

// The file and the stream are closed whatever happens; a short write is a failure.
bool CQzUtils::SaveCosStreamAsFile(CosObj stream, const CQzFilePath& path, uint16_t mode)
{
    CQzFilePath target(path);
    if (!target.IsFilePath()) return false;
    bool saved = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzUtils::SaveCosStreamAsFile", [&] {
        if (QZ_CALL(gCOSHFT, COS_ObjGetType)(stream) != kQzCosStream) return;
        const ASPathName pathName = target;
        ASFile file = nullptr;
        if (!pathName || QZ_CALL(gASHFT, AS_FileSysOpenFile)(QZ_CALL(gASHFT, AS_GetDefaultFileSys)(), pathName,
                                                              kASFileModeWriteCreate, &file) != 0)
            return;
        CQzASStream data;
        // This inner guard catches a read or write error so that the stream and the file are still
        // closed below.
        const bool copied = QZ_GUARDED(kSource, "CQzUtils::SaveCosStreamAsFile", [&] {
            data.SetStream(QZ_CALL(gCOSHFT, COS_StreamOpen)(stream, mode));
            saved = CopyStream(data.GetStream(), file);
        });
        data.Close();
        const ASErrorCode closed = QZ_CALL(gASHFT, AS_FileClose)(file);
        // Success needs three things: no error while copying, complete writes, and a close that
        // returned 0.
        saved = copied && saved && closed == 0;
    });
    return saved;
}

bool CQzUtils::CopyStream(ASStream from, ASFile to)
{
    char buffer[kCopyChunk];
    // Ends at the first read that gives no bytes, so an empty stream succeeds. With full reads,
    // 7000 bytes go over as 3000, 3000 and 1000; a short write stops the copy.
    for (ASInt32 n; (n = QZ_CALL(gASHFT, AS_StreamRead)(buffer, 1, kCopyChunk, from)) > 0;)
        if (QZ_CALL(gASHFT, AS_FileWrite)(to, buffer, n) != n) return false;
    return true;
}
