#include "CVxAVDoc.h"

#include <wx/window.h>

#include <algorithm>
#include <cwctype>
#include <memory>

#include "CVxAVDocFrame.h"
#include "CVxAVPageView.h"
#include "CVxDocManager.h"
#include "HostApplication.h"
#include "Utilities/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/AVNotifications.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVDoc";

enum OpenFailureString {
    kTooManyFiles = 48,
    kUnsupportedSecurity = 85,
    kMovedOrDeleted = 87,
    kNoPages = 88,
    kContactSupport = 366,
    kProtected = 541,
    kNoPermission = 542,
    kInUse = 543,
    kUnsupportedOrDamaged = 544,
    kDamagedBeyondRepair = 545,
};

OpenFailureString OpenFailureStringOf(ASErrorCode code)
{
    const int system = (code >> 16) & 0xFF, detail = code & 0xFFFF;
    switch (system) {
    case kVxErrSysFile: return detail == 11 ? kTooManyFiles : kDamagedBeyondRepair;
    case kVxErrSysParse: return detail == 1 ? kUnsupportedOrDamaged : kDamagedBeyondRepair;
    case kVxErrSysPDDoc:
        if (detail == 39) return kProtected;
        if (detail == 41) return kUnsupportedSecurity;
        if (detail == 62) return kNoPages;
        return kContactSupport;
    case kVxErrSysOS:
        if (detail == 2 || detail == 3) return kMovedOrDeleted;
        if (detail == 5) return kNoPermission;
        if (detail == 32) return kInUse;
        return kContactSupport;
    default: return kContactSupport;
    }
}

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return std::towlower(c); });
    return text;
}

// While a modal dialog is up the main window takes no input.
bool MainFrameIsModal()
{
    const auto* frame = reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow);
    return frame && !frame->IsEnabled();
}

struct PathNameReleaser {
    ASFileSys fileSys;
    void operator()(_t_ASPathName* pathName) const { VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName); }
};

}  // namespace

std::unique_ptr<vx::fw::DocumentTemplate> CVxAVDoc::NewDocumentTemplate()
{
    auto pdf = std::make_unique<vx::fw::DocumentTemplate>(
        L"PDF Files", L".pdf", [] { return std::make_unique<CVxAVDoc>(); },
        [](wxWindow* parent, vx::fw::Document& document) {
            return new CVxAVPageView(parent, static_cast<CVxAVDoc&>(document));
        });
    pdf->SetFrameFactory(
        [](wxWindow* parent, vx::fw::Document& document) { return new CVxAVDocFrame(parent, document); });
    return pdf;
}

CVxAVDoc::CVxAVDoc() : m_cab(VX_ENTRY(gASExtraHFT, ASExtra_CabNew)()) {}

CVxAVDoc::~CVxAVDoc()
{
    QZ_GUARDED(kSource, "CVxAVDoc::~CVxAVDoc", [this] { VX_ENTRY(gASExtraHFT, ASExtra_CabDestroy)(m_cab); });
}

bool CVxAVDoc::OnOpenDocument(const std::wstring& path)
{
    if (MainFrameIsModal()) return false;
    try {
        OpenCoreDocument(path);
        if (VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_pdDoc) == 0)
            VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrNoPages, kSource, __LINE__, "CVxAVDoc::OnOpenDocument");
        VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(Handle(), TheHostApplication().tools.ToolForNewDocuments(),
                                                            1);
        JoinOpenDocuments();
        return true;
    } catch (...) {
        const ASErrorCode code = vx::LogHandledException(kSource, "CVxAVDoc::OnOpenDocument", __LINE__);
        ReportOpenFailure(code, path);
        CloseCoreDocument("CVxAVDoc::OnOpenDocument");
        return false;
    }
}

void CVxAVDoc::OpenCoreDocument(const std::wstring& path)
{
    // The program's document manager holds the file system and path name of the open.
    if (CVxDocManager* documents = CVxDocManager::Current()) {
        m_pdDoc = documents->PendingCoreDocument();
        if (m_pdDoc) return;
        ASFileSys fileSys = nullptr;
        ASPathName pathName = nullptr;
        documents->GetOpenSaveParams(1, path, &fileSys, &pathName);
        m_pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName, fileSys, nullptr, 1);
        if (!m_pdDoc) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, "CVxAVDoc::OnOpenDocument");
        return;
    }
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    const Atom wstring = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring");
    const std::unique_ptr<_t_ASPathName, PathNameReleaser> pathName(
        VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(fileSys, wstring, path.c_str(), nullptr), PathNameReleaser{fileSys});
    if (!pathName) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, "CVxAVDoc::OnOpenDocument");
    // The password prompt is not offered: a document that needs a password reports it.
    m_pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName.get(), fileSys, nullptr, 1);
    if (!m_pdDoc) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, "CVxAVDoc::OnOpenDocument");
}

void CVxAVDoc::JoinOpenDocuments()
{
    HostApplication& app = TheHostApplication();
    app.documents.Add(Handle());
    app.frontDocument = Handle();
}

std::wstring CVxAVDoc::OpenFailureMessage(ASErrorCode code, const std::wstring& path)
{
    const OpenFailureString id = OpenFailureStringOf(code);
    if (id == kTooManyFiles) return vx::fw::ModuleState::String(id);
    if (id == kContactSupport) return vx::fw::ModuleState::FormatString(id, path.c_str(), static_cast<unsigned>(code));
    return vx::fw::ModuleState::FormatString(id, path.c_str());
}

void CVxAVDoc::ReportOpenFailure(ASErrorCode code, const std::wstring& path)
{
    QZ_GUARDED(kSource, "CVxAVDoc::OnOpenDocument", [&] {
        const CCT2ASText message(OpenFailureMessage(code, path).c_str());
        VX_ENTRY(gZevaDoriHFT, AVAlertNoteW_Internal)(message.Get());
    });
}

void CVxAVDoc::CloseCoreDocument(const char* function)
{
    if (!m_pdDoc) return;
    QZ_GUARDED(kSource, function, [this] { VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_pdDoc); });
    m_pdDoc = nullptr;
}

void CVxAVDoc::OnCloseDocument()
{
    PreCloseFrame();
    Document::OnCloseDocument();
}

void CVxAVDoc::PreCloseFrame()
{
    m_currentUndo = m_mainUndo = m_alternateUndo = nullptr;
    QZ_GUARDED(kSource, "CVxAVDoc::PreCloseFrame", [this] {
        if (m_activeTool && m_activeTool->Deactivate) m_activeTool->Deactivate(m_activeTool);
    });
    TheHostApplication().BroadcastNotification(AVDocClosing_Selector, Handle());
}

void CVxAVDoc::DeleteContents()
{
    CloseCoreDocument("CVxAVDoc::DeleteContents");
    TheHostApplication().BroadcastNotification(AVDocClosed_Selector, Handle());
}

void CVxAVDoc::SetTitle(std::wstring title)
{
    static const std::wstring kUrlStart = L"http", kPdfEnd = L".pdf";
    if (Lower(title).starts_with(kUrlStart)) title.erase(0, title.rfind(L'/') + 1);
    if (title.size() >= kPdfEnd.size() && Lower(title.substr(title.size() - kPdfEnd.size())) == kPdfEnd)
        title.erase(title.size() - kPdfEnd.size());
    Document::SetTitle(std::move(title));
}

CVxAVPageView* CVxAVDoc::GetPageView() const
{
    for (vx::fw::DocumentViewLink* view : Views())
        if (auto* pageView = dynamic_cast<CVxAVPageView*>(view)) return pageView;
    return nullptr;
}

AVPageView CVxAVDoc::GetAVPageView() const
{
    CVxAVPageView* view = GetPageView();
    return view ? view->Handle() : nullptr;
}

void CVxAVDoc::SetActiveTool(AVTool tool, ASBool persistent)
{
    if (m_activeTool && m_activeTool->Deactivate) m_activeTool->Deactivate(m_activeTool);
    m_previousTool = m_activeTool;
    m_previousPersistent = m_activePersistent;
    m_activeTool = tool ? tool : TheHostApplication().tools.GetDefaultTool();
    m_activePersistent = persistent;
    if (m_activeTool && m_activeTool->Activate) m_activeTool->Activate(m_activeTool, persistent);
    if (m_previousTool)
        TheHostApplication().BroadcastNotification(AVDocActiveToolChanged_Selector, Handle(), m_previousTool, tool);
}
