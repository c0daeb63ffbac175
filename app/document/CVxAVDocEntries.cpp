/*
 * Puts the document and page-view functions into the "ZevaDori" table, so that callers holding
 * plain handles reach CVxAVDoc and CVxAVPageView. An entry typically checks its handle, turns it
 * into the object and forwards the call; document work that may throw mostly runs inside Raising,
 * which reports it under the entry's name. The four opening entries lead to
 * AVDocOpenFromPDDocWithParams_Internal, which passes the core document to the new CVxAVDoc
 * through a static pending slot. InstallDocumentEntries fills the table, sets two script callbacks
 * on the host application and runs the undo, crypt and password installers.
 */
#include "CVxAVDocEntries.h"

#include <string>
#include <utility>

#include "CVxAVCrypt.h"
#include "CVxAVDoc.h"
#include "CVxAVDocActions.h"
#include "CVxAVEntryGuard.h"
#include "CVxAVPageView.h"
#include "host/CVxAVPathName.h"
#include "CVxAVUndoEntries.h"
#include "host/CVxAVUtils.h"
#include "Cos/CQzCosObj.h"
#include "Files/QzTempFolder.h"
#include "host/HostApplication.h"
#include "host/HostErrors.h"
#include "PasswordEncoders.h"
#include "ProgramStringIds.h"
#include "host/TypedHostEntry.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"

namespace {

// Source names that go into raised errors beside the entry's name and a line, so that document and
// page-view failures can be told apart.
constexpr const char* kDocSource = "CVxAVDoc";
constexpr const char* kPageViewSource = "CVxAVPageView";
// Message kinds handed to the info bar with a text. The security kind is also what the document is
// asked for to learn whether that message is already shown.
constexpr ASInt32 kSecurityMessage = 10;
constexpr ASInt32 kRevisionMessage = 12;
// PDModel_DocPermRequest: annotations, and their copy and change.
constexpr ASInt32 kPermAnnots = 6;
constexpr ASInt32 kPermCopy = 5;
constexpr ASInt32 kPermModify = 2;
// Both permission answers are compared for equality with this value, so whatever else the request
// returns counts as a refusal.
constexpr ASInt32 kPermGranted = 0;
// The annotation handler's copy procedure (+44 of the 32-bit record): (handler, source, annotation,
// target) -> the copy.
constexpr size_t kAnnotCopyProc = 5;
using AnnotCopyProc = PDAnnot (*)(AVAnnotHandler handler, AVDoc from, PDAnnot annot, AVDoc to);
// The annotation keys the common copy takes over, in this order.
constexpr const char* kCommonAnnotKeys[] = {"Type", "Subtype", "Rect", "Border", "C", "T",
                                            "M",    "F",       "H",    "AS",     "BS", "AA"};

// The default callerLine is evaluated where Doc is called, so a null handle is reported with the
// line of the entry and not with a line of this helper. View and Raising use the same device.
CVxAVDoc& Doc(AVDoc doc, const char* entry, int callerLine = __builtin_LINE())
{
    return *CVxAVDoc::FromHandle(RequireArgument(doc, kDocSource, entry, callerLine));
}

// Runs the work at once and hands back its result; the return type follows the work's own, so
// lambdas that return nothing and lambdas that return a handle both fit.
template <class Work>
auto Raising(const char* entry, Work&& work, int callerLine = __builtin_LINE()) -> decltype(work())
{
    return EntryRaising(kDocSource, entry, callerLine, std::forward<Work>(work));
}

[[noreturn]] void RaiseBadParameter(const char* entry)
{
    const std::string message = "Bad parameter in function " + std::string(entry) + ".";
    VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessageInFunction)(kVxErrBadParameter, message.c_str(), entry, 0);
    // The call before this one carries the readable message. This one keeps the promise of
    // [[noreturn]] should the table entry come back.
    HostRaise(kVxErrBadParameter, kDocSource, __LINE__, entry);
}

// Null while no application object exists, so callers test the result before they open or close
// anything through it.
vx::fw::DocumentManager* Documents()
{
    vx::fw::Application* app = vx::fw::Application::Get();
    return app ? &app->Documents() : nullptr;
}

CVxAVPageView& View(AVPageView pageView, const char* entry, int callerLine = __builtin_LINE())
{
    return *CVxAVPageView::FromHandle(RequireArgument(pageView, kPageViewSource, entry, callerLine));
}

// Documents and tools.

AVTool AVAppGetLastActiveTool_Internal()
{
    // Without a document in front there is no tool to report, and the answer is null.
    const AVDoc front = TheHostApplication().frontDocument;
    return front ? CVxAVDoc::FromHandle(front)->GetLastActiveTool() : nullptr;
}

PDDoc AVDocGetPDDoc_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetPDDoc();
}

AVPageView AVDocGetPageView_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetAVPageView();
}

// Enumeration callback of AVDocFromPDDoc_Internal: 1 asks for the next document, 0 ends the walk
// once the match is stored. The untyped pointer has to be the pair of the core document sought and
// the place for the result.
ASBool FindDocOfPDDoc(AVDoc doc, void* found)
{
    auto* search = static_cast<std::pair<PDDoc, AVDoc>*>(found);
    if (CVxAVDoc::FromHandle(doc)->GetPDDoc() != search->first) return 1;
    search->second = doc;
    return 0;
}

AVDoc AVDocFromPDDoc_Internal(PDDoc pdDoc)
{
    // The second half starts as null and is written on a match alone, so a core document that no
    // open document holds gives null. The opening entry uses that to tell whether a document is
    // already open.
    std::pair<PDDoc, AVDoc> search{pdDoc, nullptr};
    VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&FindDocOfPDDoc, &search);
    return search.second;
}

// No check: the caller passes an open document.
Cab AVDocGetCab_Internal(AVDoc doc)
{
    return CVxAVDoc::FromHandle(doc)->GetCab();
}

AVTool AVDocGetActiveTool_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetActiveTool();
}

void AVDocSetActiveTool_Internal(AVDoc doc, AVTool tool, ASBool persistent)
{
    Doc(doc, __func__).SetActiveTool(tool, persistent);
}

ASBool AVDocClose_Internal(AVDoc doc, ASBool noSave)
{
    CVxAVDoc& document = Doc(doc, __func__);
    // A document that is saving or closing stays until that work is over.
    if (!document.CanClose()) return 0;
    vx::fw::DocumentManager* documents = Documents();
    // The flag is turned round for the manager: noSave 0 passes true, a nonzero noSave passes
    // false. The answer 0 therefore covers a document that may not close yet, a missing
    // application and a close that did not go through.
    return documents && documents->CloseDocument(document, !noSave) ? 1 : 0;
}

Atom AVDocGetSelectionType_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetSelectionType();
}

void* AVDocGetSelection_Internal(AVDoc doc)
{
    return Doc(doc, __func__).GetSelection();
}

ASBool AVDocSetSelection_Internal(AVDoc doc, Atom type, void* data, ASBool highlight)
{
    // The handle is checked before the wrapped work starts. The lambda may capture the reference
    // because Raising runs it before this entry returns.
    CVxAVDoc& document = Doc(doc, __func__);
    return Raising(__func__, [&] { return document.SetSelection(type, data, highlight); });
}

ASBool AVDocClearSelection_Internal(AVDoc doc, ASBool highlight)
{
    CVxAVDoc& document = Doc(doc, __func__);
    return Raising(__func__, [&] { return document.ClearSelection(highlight); });
}

void AVDocCopySelection_Internal(AVDoc doc)
{
    CVxAVDoc& document = Doc(doc, __func__);
    Raising(__func__, [&] { document.CopySelection(); });
}

void AVDocPerformAction_Internal(AVDoc doc, PDAction action)
{
    // Called for its check of the handle alone; PerformAction takes the handle itself, so the
    // reference is not kept.
    Doc(doc, __func__);
    CVxAVDocActions::PerformAction(doc, action);
}

ASBool AVDocDoSave_Internal(AVDoc doc)
{
    CVxAVDoc& document = Doc(doc, __func__);
    Raising(__func__, [&] { document.OnFileSave(); });
    // Says that OnFileSave came back without raising; a result of its own would not be passed on.
    return 1;
}

ASBool AVDocDoSaveAs_Internal(AVDoc doc)
{
    CVxAVDoc& document = Doc(doc, __func__);
    Raising(__func__, [&] { document.OnFileSaveAs(); });
    return 1;
}

// Both documents' permissions let an annotation go from one to the other.
bool MayCopyAnnot(AVDoc from, PDAnnot annot, AVDoc to, const char* entry, int callerLine = __builtin_LINE())
{
    // The handles are tested before the annotation and before FromHandle uses them. Bad arguments
    // raise, while a missing permission merely makes the function answer false, so callers can
    // tell a wrong call from a refusal.
    if (!from || !to || !VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot)) HostRaise(kVxErrBadParameter, kDocSource, callerLine, entry);
    const auto permission = VX_ENTRY(gPDModelHFT, PDModel_DocPermRequest);
    // The source must grant copying of annotations (6, 5) and the target changing them (6, 2).
    // When the source refuses, the target is not asked.
    return permission(CVxAVDoc::FromHandle(from)->GetPDDoc(), kPermAnnots, kPermCopy, nullptr) == kPermGranted &&
           permission(CVxAVDoc::FromHandle(to)->GetPDDoc(), kPermAnnots, kPermModify, nullptr) == kPermGranted;
}

PDAnnot AVDocCopyAnnot_Internal(AVDoc from, PDAnnot annot, AVDoc to)
{
    return Raising(__func__, [&] {
        // The entry's name is written out because __func__ inside the lambda would name the
        // lambda's call operator. The empty result is spelled PDAnnot{} since the lambda's return
        // statements must all deduce the same type, which nullptr would not.
        if (!MayCopyAnnot(from, annot, to, "AVDocCopyAnnot_Internal")) return PDAnnot{};
        const Atom subtype = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot);
        const AVAnnotHandler handler = VX_ENTRY(gZevaDoriHFT, AVAppGetAnnotHandlerByType_Internal)(subtype);
        const auto copy = handler ? reinterpret_cast<AnnotCopyProc>(handler->procs2[kAnnotCopyProc]) : nullptr;
        // A subtype without a handler and a handler without a copy procedure both end in a null
        // annotation, the same answer as a refused permission.
        return copy ? copy(handler, from, annot, to) : PDAnnot{};
    });
}

// A new dictionary in the target with copies of the common entries; on no page.
PDAnnot AVDocCopyAnnotCommon_Internal(AVDoc from, PDAnnot annot, AVDoc to)
{
    return Raising(__func__, [&] {
        if (!MayCopyAnnot(from, annot, to, "AVDocCopyAnnotCommon_Internal")) return PDAnnot{};
        const CosDoc target = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(CVxAVDoc::FromHandle(to)->GetPDDoc());
        const CosObj source = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(annot);
        // Made in the target's Cos document because object references are valid within one
        // document; the entries put into it below are copied there as well.
        const CosObj copy = VX_ENTRY(gCOSHFT, COS_NewDict)(target, 1, 0);
        for (const char* name : kCommonAnnotKeys) {
            const Atom key = QzAtom(name);
            // A key the source lacks stays absent in the copy. Keys outside the list are left
            // behind too: "P" is not in it, so the copy names no page, and neither are "Contents"
            // and "AP", which a caller has to add where they are wanted.
            if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(source, key)) continue;
            // The value is copied into the target before it is stored. Putting the source's own
            // object there would tie the new dictionary to objects of another document.
            const CosObj value = VX_ENTRY(gCOSHFT, COS_ObjCopy)(VX_ENTRY(gCOSHFT, COS_DictGet)(source, key), target, 1);
            VX_ENTRY(gCOSHFT, COS_DictPut)(copy, key, value);
        }
        return VX_ENTRY(gPDModelHFT, PDModel_AnnotFromCosObj)(copy);
    });
}

// A document without a file is saved into a new file of the private temporary folder first,
// named after the title when there is one; the file is the document's own and never another's.
std::wstring NewBackingFile(PDDoc pdDoc, ASText title)
{
    std::string folder;
    // Failures here are raised under the name of the opening entry, on whose behalf this helper
    // runs.
    if (!QzPrivateTempFolder(folder)) HostRaise(kVxErrAccessDenied, kDocSource, __LINE__, "AVDocOpenFromPDDocWithParams_Internal");
    const std::wstring path =
        title ? CVxAVUtils::CreateNamedFile(folder, WideTextOf(title)) : CVxAVUtils::CreateUntitledFile(folder);
    // Both ways of creating the file answer with an empty path when it could not be made; stopping
    // here keeps the save from running without a target.
    if (path.empty()) HostRaise(kVxErrAccessDenied, kDocSource, __LINE__, "AVDocOpenFromPDDocWithParams_Internal");
    const CVxAVPathName pathName(path);
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(pdDoc, kPDSaveFull, pathName.Get(), pathName.FileSys(), nullptr, nullptr);
    // Set after the save, so that the document still counts as unsaved although it now has a file:
    // the user has not chosen a place for it. CVxAVDocSaver reads the full-save flag and then
    // writes an unsigned document completely instead of adding to this file.
    VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(pdDoc, kPDDocNeedsSave | kPDDocRequiresFullSave | kPDDocIsTemporary);
    return path;
}

std::wstring DisplayPathOf(ASFile file)
{
    const CVxAVPathName pathName(VX_ENTRY(gASHFT, AS_FileGetFileSys)(file), VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file));
    const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
    const ASInt32 failed = VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(pathName.FileSys(), pathName.Get(), text);
    // A nonzero result means that the file system has no display path for the file; the path is
    // then empty and goes on to OpenDocument like that. The text is converted here because the
    // next line destroys it.
    const std::wstring path = failed ? std::wstring() : WideTextOf(text);
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    return path;
}

AVDoc AVDocOpenFromPDDocWithParams_Internal(PDDoc pdDoc, ASText tempTitle, DocOpenParamsRecord* params)
{
    // The size stored in the record must equal this record's size exactly, which turns away
    // callers built with another layout. The check comes before any work, so a wrong call leaves
    // no backing file behind.
    if (!pdDoc || !params || params->size != sizeof(DocOpenParamsRecord)) HostRaise(kVxErrBadParameter, kDocSource, __LINE__, __func__);
    return Raising(__func__, [&]() -> AVDoc {
        // A document already open is only brought to the front: an untitled one stays untitled, so
        // that its Save still asks where to keep it.
        const bool alreadyOpen = AVDocFromPDDoc_Internal(pdDoc) != nullptr;
        // Settled before NewBackingFile writes the document to a file and kept for SetTemporary
        // below, which needs to know how the document came in and not what the save made of it.
        const bool temporary = !VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
        const std::wstring path =
            temporary ? NewBackingFile(pdDoc, tempTitle) : DisplayPathOf(VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc));
        vx::fw::DocumentManager* documents = Documents();
        if (!documents) return nullptr;
        // OpenDocument takes just a path, so the core document travels beside it in a static slot
        // of CVxAVDoc. The slot has to be filled immediately before the call, as it belongs to
        // this one open.
        CVxAVDoc::SetPendingPDDoc(pdDoc);
        auto* doc = dynamic_cast<CVxAVDoc*>(documents->OpenDocument(path));
        CVxAVDoc::SetPendingPDDoc(nullptr);
        // Reached when the open gave no document and also when the manager's document is of
        // another class, since the cast gives null for both.
        if (!doc) return nullptr;
        // A file open under another core document answers that document, which keeps its own state.
        if (!alreadyOpen && doc->GetPDDoc() == pdDoc) doc->SetTemporary(temporary ? 1 : 0);
        // A given title is applied to a document that was open before as well; without one the
        // title is left alone.
        if (tempTitle) doc->SetTitle(WideTextOf(tempTitle));
        return doc->Handle();
    });
}

// The core document opened here is closed again when no document holds it: none came of the open,
// or the file was open already.
AVDoc AVDocOpenFromFileWithParams_Internal(ASPathName pathName, ASFileSys fileSys, ASText tempTitle,
                                           DocOpenParamsRecord* params)
{
    // Checked before the file is opened, so that a wrong call leaves no core document that would
    // have to be closed.
    if (!pathName || !params || params->size != sizeof(DocOpenParamsRecord)) HostRaise(kVxErrBadParameter, kDocSource, __LINE__, __func__);
    // Opening the core document is wrapped on its own. The second step is an entry that wraps its
    // own work, so its errors arrive here already raised under its name.
    const PDDoc pdDoc = Raising(__func__, [&] {
        return VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName, fileSys, VX_ENTRY(gZevaDoriHFT, AVAuthOpen_Internal), 1);
    });
    AVDoc doc = nullptr;
    try {
        doc = AVDocOpenFromPDDocWithParams_Internal(pdDoc, tempTitle, params);
    } catch (...) {
        // The open failed before a document could be returned, so the core document opened above
        // is closed here; the same exception then goes on to the caller.
        VX_ENTRY(gPDModelHFT, PDModel_DocClose)(pdDoc);
        throw;
    }
    if (!doc || CVxAVDoc::FromHandle(doc)->GetPDDoc() != pdDoc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(pdDoc);
    return doc;
}

AVDoc AVDocOpenFromFile_Internal(ASPathName pathName, ASFileSys fileSys, ASText tempTitle)
{
    // The default-constructed record has to carry its own size, or the size check of the entry
    // called next would raise.
    DocOpenParamsRecord params;
    return AVDocOpenFromFileWithParams_Internal(pathName, fileSys, tempTitle, &params);
}

AVDoc AVDocOpenFromPDDoc_Internal(PDDoc pdDoc, ASText tempTitle)
{
    DocOpenParamsRecord params;
    return AVDocOpenFromPDDocWithParams_Internal(pdDoc, tempTitle, &params);
}

AVSelectionServer AVDocGetSelectionServerByType_Internal(Atom type)
{
    return TheHostApplication().selectionServers.GetSelectionServerByType(type);
}

ASBool AVDocRegisterSelectionServer_Internal(AVSelectionServer server)
{
    // A null server raises here and does not reach the registry.
    RequireArgument(server, kDocSource, __func__);
    return TheHostApplication().selectionServers.RegisterSelectionServer(server);
}

ASBool AVDocSetModifiedFlags_Internal(AVDoc doc)
{
    // Null answers 0 here, where the entries that go through Doc treat it as a bad argument. What
    // the call sets is the document's temporary mark, the one CVxAVDocSaver takes back after a
    // successful save.
    if (!doc) return 0;
    Raising(__func__, [doc] { CVxAVDoc::FromHandle(doc)->SetTemporary(1); });
    return 1;
}

ASInt32 AVDocGetInfoBarMessageID_Internal(AVDoc doc, ASInt32 kind)
{
    // Null gives -1, the same answer as for a message that is not shown, and it does so before the
    // kind is looked at. With a document, a kind below 0 or from kInfoBarMessageKinds upwards
    // raises.
    if (!doc) return -1;
    if (kind < 0 || kind >= CVxAVDoc::kInfoBarMessageKinds) HostRaise(kVxErrBadParameter, kDocSource, __LINE__, __func__);
    return CVxAVDoc::FromHandle(doc)->GetInfoBarMessageID(kind);
}

CVxAVDoc::SecurityKind SecurityKindOf(PDDoc pdDoc)
{
    // The handler's name decides, but the permissions come first: "Standard" without kPDPermSecure
    // gives password security, while "Standard" with that permission counts as no security. A
    // handler with a name other than the two known ones counts as no security too.
    const Atom handler = VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityHandlerName)(pdDoc);
    if (handler == kNoAtom || (VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(pdDoc) & kPDPermSecure))
        return CVxAVDoc::kNoSecurity;
    if (handler == QzAtom("Adobe.PubSec")) return CVxAVDoc::kCertificateSecurity;
    return handler == QzAtom("Standard") ? CVxAVDoc::kPasswordSecurity : CVxAVDoc::kNoSecurity;
}

void AVDocUpdateSecurityInfoBar_Internal(AVDoc doc, PDDoc pdDoc)
{
    CVxAVDoc& document = Doc(doc, __func__);
    Raising(__func__, [&] { document.SetSecurityKind(SecurityKindOf(pdDoc)); });
    // Read after the new kind is set and before the info bar changes. Comparing it with the kind
    // leaves two cases with work to do: secured with no message (-1) adds one, unsecured with a
    // message removes it. In the other two the bar is already right, so repeated updates do not
    // pile up messages.
    const ASInt32 shown = document.GetInfoBarMessageID(kSecurityMessage);
    Raising(__func__, [&] {
        void* infoBar = VX_ENTRY(gZevaDoriHFT, AVAppGetInfoBar_Internal)();
        if (document.GetSecurityKind() != CVxAVDoc::kNoSecurity && shown == -1) {
            const CCT2ASText text(vx::fw::ModuleState::String(ProgramStringIds::kDocumentSecured).c_str());
            VX_ENTRY(gZevaDoriHFT, AVInfoBarAddTextWithASText_Internal)(infoBar, doc, text.Get(), kSecurityMessage);
        } else if (document.GetSecurityKind() == CVxAVDoc::kNoSecurity && shown != -1) {
            // Removal goes by the id of the shown message, whereas adding goes by its kind.
            VX_ENTRY(gZevaDoriHFT, AVInfoBarRemoveText_Internal)(infoBar, shown);
        }
    });
}

// The signer and signature stay with the document for the info bar's and the document
// information's signature details.
void ShowRevision(AVDoc doc, const std::wstring& signer, CosObj signature)
{
    // Stored before the message appears, so that the signature details are in place by the time
    // the info bar can be used.
    CVxAVDoc::FromHandle(doc)->SetRevision(signer, signature);
    std::wstring text = vx::fw::ModuleState::String(ProgramStringIds::kEarlierRevision);
    // The first placeholder alone is replaced, and 6 is the length of "<NAME>". In a text such as
    // "by <NAME>." it is found at 3, and the six characters from there give way to the signer. A
    // text without the placeholder is shown as it is.
    if (const size_t at = text.find(L"<NAME>"); at != std::wstring::npos) text.replace(at, 6, signer);
    // Both revision entries end here, and errors while showing the message carry this one name for
    // either of them.
    Raising("AVDocUpdateRevisionIBString_Internal", [&] {
        const CCT2ASText message(text.c_str());
        VX_ENTRY(gZevaDoriHFT, AVInfoBarAddTextWithASText_Internal)(VX_ENTRY(gZevaDoriHFT, AVAppGetInfoBar_Internal)(), doc,
                                                                    message.Get(), kRevisionMessage);
    });
}

void AVDocUpdateRevisionIBString_Internal(AVDoc doc, const char* signer, CosObj signature)
{
    // The document and the signer are required; the signature is passed on without a test.
    if (!doc || !signer) RaiseBadParameter(__func__);
    // Bytes that are not valid UTF-8 are replaced rather than refused, so a damaged name still
    // gives a message.
    ShowRevision(doc, vx::Utf8::ToWide(signer, vx::Utf8Policy::Replace), signature);
}

void AVDocUpdateRevisionIBStringWithASText_Internal(AVDoc doc, ASText signer, CosObj signature)
{
    if (!doc || !signer) RaiseBadParameter(__func__);
    ShowRevision(doc, WideTextOf(signer), signature);
}

// Page-view state.

AVDoc AVPageViewGetAVDoc_Internal(AVPageView pageView)
{
    // The view's document is used without a test, so the page view must belong to one.
    return View(pageView, __func__).GetAVDoc()->Handle();
}

PDPage AVPageViewGetPage_Internal(AVPageView pageView)
{
    CVxAVPageView& view = View(pageView, __func__);
    const PageData* record = view.GetPageData(view.GetPageNum(), true);
    // Null when the view has no data for its current page; callers have to expect that even with a
    // valid page view.
    return record ? record->page : nullptr;
}

double AVPageViewGetZoom_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetZoom();
}

ASInt32 AVPageViewGetZoomType_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetZoomType();
}

ASInt32 AVPageViewGetPageNum_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetPageNum();
}

void AVPageViewBeginOperation_Internal(AVPageView pageView)
{
    View(pageView, __func__).BeginOperation();
}

void AVPageViewEndOperation_Internal(AVPageView pageView)
{
    View(pageView, __func__).EndOperation();
}

ASInt32 AVPageViewGetFirstVisiblePageNum_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetFirstVisiblePage();
}

ASInt32 AVPageViewGetLastVisiblePageNum_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetLastVisiblePage();
}

ASBool AVPageViewPageNumIsVisible_Internal(AVPageView pageView, ASInt32 page)
{
    const CVxAVPageView& view = View(pageView, __func__);
    // Both ends count: with first 3 and last 5, pages 3, 4 and 5 are visible, 2 and 6 are not.
    // Page numbers outside the document need no test of their own, as they fall outside the range.
    return view.GetFirstVisiblePage() <= page && page <= view.GetLastVisiblePage();
}

// The 16-bit result, unlike the 32-bit page numbers and zoom type, is part of the entry's
// signature; callers through the table must use the same type.
ASInt16 AVPageViewGetLayoutMode_Internal(AVPageView pageView)
{
    return View(pageView, __func__).GetLayoutMode();
}

// Coordinate spaces.

ASInt32 AVPageViewSetPageNum_Internal(AVPageView pageView, ASInt32 page)
{
    return View(pageView, __func__).SetPageNum(page);
}

PageViewDestInfo* AVPageViewToDestInfo_Internal(AVPageView pageView, Atom fitType)
{
    return View(pageView, __func__).ToDestInfo(fitType);
}

// Of the arguments the page view alone is checked, here and in the conversions below. Points,
// rectangles and matrices go to the view as they came, so callers provide valid storage for the
// results.
void AVPageViewAppearanceGetAVMatrix_Internal(AVPageView pageView, ASInt32 flags, CosObj appearance,
                                              const ASDoubleRect* rect, ASDoubleMatrix* matrix)
{
    View(pageView, __func__).AppearanceGetAVMatrix(flags, appearance, rect, matrix);
}

void AVPageViewDeviceToInfo_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* info)
{
    View(pageView, __func__).DeviceToInfo(x, y, info);
}

// Device positions are whole numbers while info and page points are doubles. A position such as
// 10.4 cannot be held in x, so going to the device and back need not return the starting point.
void AVPageViewInfoToDevice_Internal(AVPageView pageView, const ASDoublePoint* info, ASInt32* x, ASInt32* y)
{
    View(pageView, __func__).InfoToDevice(info, x, y);
}

// Both sides are doubles here, so converting between page and info space this way avoids the
// whole-number step through the device.
void AVPageViewPointToInfo_Internal(AVPageView pageView, const ASDoublePoint* point, ASDoublePoint* info)
{
    View(pageView, __func__).PointToInfo(point, info);
}

void AVPageViewInfoToPoint_Internal(AVPageView pageView, const ASDoublePoint* info, ASDoublePoint* point)
{
    View(pageView, __func__).InfoToPoint(info, point);
}

void AVPageViewGetAperture_Internal(AVPageView pageView, AVDevRect* rect)
{
    View(pageView, __func__).GetAperture(rect);
}

void AVPageViewRectToDevice_Internal(AVPageView pageView, const ASDoubleRect* rect, AVDevRect* out)
{
    View(pageView, __func__).RectToDevice(rect, out);
}

void AVPageViewDeviceRectToPage_Internal(AVPageView pageView, const AVDevRect* rect, ASDoubleRect* out)
{
    View(pageView, __func__).DeviceRectToPage(rect, out);
}

void AVPageViewGetGrayRect_Internal(AVPageView pageView, AVDevRect* rect)
{
    View(pageView, __func__).GetGrayRect(rect);
}

void AVPageViewGetMousePosition_Internal(AVPageView pageView, ASInt32* x, ASInt32* y)
{
    View(pageView, __func__).GetMousePosition(x, y);
}

void AVPageViewDevicePointToPage_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASDoublePoint* point)
{
    View(pageView, __func__).DevicePointToPage(x, y, point);
}

void AVPageViewPointToDevice_Internal(AVPageView pageView, const ASDoublePoint* point, ASInt32* x, ASInt32* y)
{
    View(pageView, __func__).PointToDevice(point, x, y);
}

void AVPageViewDeviceRectToWindow_Internal(AVPageView pageView, const AVDevRect* rect, AVDevRect* out)
{
    View(pageView, __func__).DeviceRectToWindow(rect, out);
}

void AVPageViewWindowRectToDevice_Internal(AVPageView pageView, const AVDevRect* rect, AVDevRect* out)
{
    View(pageView, __func__).WindowRectToDevice(rect, out);
}

ASInt32 AVPageViewGetFormDrawMatrix_Internal(AVPageView pageView, const ASDoubleMatrix* formMatrix,
                                             ASDoubleMatrix* result)
{
    // The view's own result is passed on, so a caller can look at it before using the matrix.
    return View(pageView, __func__).GetFormDrawMatrix(formMatrix, result);
}

// The coordinates come in by value and the results go out through separate pointers, so a caller
// may pass the addresses of the same two variables to convert a point in place.
void AVPageViewDevicePointToWindow_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY)
{
    View(pageView, __func__).DevicePointToWindow(x, y, outX, outY);
}

void AVPageViewWindowPointToDevice_Internal(AVPageView pageView, ASInt32 x, ASInt32 y, ASInt32* outX, ASInt32* outY)
{
    View(pageView, __func__).WindowPointToDevice(x, y, outX, outY);
}

}  // namespace

void InstallDocumentEntries()
{
    // The host application reaches the document's scripts through these two callbacks. They turn
    // the handle into the document without a check, so they must be called with an open document.
    TheHostApplication().startDocumentScripts = [](AVDoc doc) {
        CVxAVDocActions::InitializeDocumentJS(*CVxAVDoc::FromHandle(doc));
    };
    TheHostApplication().holdsJavaScript = [](AVDoc doc) {
        const CVxAVDoc& document = *CVxAVDoc::FromHandle(doc);
        // A document action under one of the keys is enough; the document's own HasJavaScript is
        // asked when there is none.
        return CVxAVDocActions::HasDocumentAction(document) || document.HasJavaScript() != 0;
    };
    // The macro gets a single name for both the slot and the function, so an entry function has to
    // be named exactly like its slot. A function defined above but not listed here cannot be
    // reached through the table.
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetLastActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetPDDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetPageView_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocFromPDDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetCab_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocSetActiveTool_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocClose_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetSelectionType_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetSelection_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocSetSelection_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocClearSelection_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocCopySelection_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocPerformAction_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocDoSave_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocDoSaveAs_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocCopyAnnot_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocCopyAnnotCommon_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocOpenFromFileWithParams_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocOpenFromPDDocWithParams_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocOpenFromFile_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocOpenFromPDDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetSelectionServerByType_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocRegisterSelectionServer_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocSetModifiedFlags_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocGetInfoBarMessageID_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocUpdateSecurityInfoBar_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocUpdateRevisionIBString_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocUpdateRevisionIBStringWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetAVDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetPage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetZoom_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetZoomType_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetPageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewBeginOperation_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewEndOperation_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetFirstVisiblePageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetLastVisiblePageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPageNumIsVisible_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetLayoutMode_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewSetPageNum_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewToDestInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewAppearanceGetAVMatrix_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDeviceToInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInfoToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPointToInfo_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewInfoToPoint_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetAperture_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewRectToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDeviceRectToPage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetGrayRect_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetMousePosition_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDevicePointToPage_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewPointToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDeviceRectToWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewWindowRectToDevice_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewGetFormDrawMatrix_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewDevicePointToWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVPageViewWindowPointToDevice_Internal);
    // These groups have installers of their own and are called from here, so that one call by the
    // program puts in everything that belongs to documents.
    InstallUndoEntries();
    InstallCryptEntries();
    InstallPasswordEncoders();
}
