/*
 * Runs the opens and saves of documents: the file dialogs, the choice of file system and the state
 * they share. m_fileSys, m_pathName, m_openMode and m_pendingFiles describe the open or save under
 * way; a dialog or ChooseFileSystem sets them, GetOpenSaveParams hands them out and fills what is
 * still unset, and EndOpenSave releases them. A path that ends early has to call EndOpenSave or
 * clear the state itself, or the next open would use the old file system. Tasks given to WhenFree
 * wait while the manager is busy.
 */
#include "CVxDocManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <wx/app.h>
#include <wx/filedlg.h>

#include "CVxAVCommandLine.h"
#include "CVxAVKnownFolders.h"
#include "CVxAVPathName.h"
#include "CVxRecentFileList.h"
#include "DesktopRecentFiles.h"
#include "GUI/QzHostServices.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "IsWebAddress.h"
#include "LowerExtension.h"
#include "NativePath.h"
#include "PlugInTableCells.h"
#include "ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "SavePathWithExtension.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzPreferenceText.h"
#include "VxErrors.h"
#include "model/ModuleState.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/FileDialog.h"
#include "ui/ToolkitPath.h"
#include "model/WritablePlace.h"

namespace {

constexpr const char* kSource = "CVxDocManager";
constexpr ASErrorCode kTooManyOpenFiles = 0x4001000B;

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

bool IsDavFileSystem(ASFileSys fileSys)
{
    // The file system is known by the name it gives itself, so a null one, or one without the name
    // callback, counts as not WebDAV.
    return fileSys && fileSys->getFileSysName && fileSys->getFileSysName() == AtomOf("ASFileSysDav");
}

// The dialogs' filters of the document templates, one per template with a filter: its
// description and its extensions as patterns ("*.pdf"; a pattern that does not fit its 32 bytes
// is left out). The records and texts live as long as the object.
class TemplateFilters {
public:
    explicit TemplateFilters(const std::vector<std::unique_ptr<vx::fw::DocumentTemplate>>& templates)
    {
        for (const auto& documentTemplate : templates) {
            const std::wstring filter = documentTemplate->DialogFilter();
            const std::wstring& extension = documentTemplate->Extension();
            const std::string pattern = vx::Utf8::FromWide(L"*" + extension, vx::Utf8Policy::Replace);
            // The test with ">=" leaves at least one byte free behind the pattern for its final
            // zero. It also skips an empty extension before substr(1) below, which would throw on
            // an empty text.
            if (extension.empty() || pattern.size() >= sizeof(AVFilePattern::pattern)) continue;
            // Only the first template gives the default extension, without its dot: ".pdf" becomes
            // "pdf". When the first template is skipped above, there is no default.
            if (&documentTemplate == &templates.front())
                m_defaultExtension = std::make_unique<CCT2ASText>(extension.substr(1).c_str());
            // The description is the part of the filter before the first "|"; a filter without one
            // is taken whole.
            m_descriptions.push_back(std::make_unique<CCT2ASText>(filter.substr(0, filter.find(L'|')).c_str()));
            AVFilePattern& added = m_patterns.emplace_back();
            std::copy(pattern.begin(), pattern.end(), added.pattern);
        }
        // The records point into m_patterns, which may move its elements while it grows, so they
        // are made only when all patterns are in place. For the same reason m_array is taken after
        // the last record was added.
        for (size_t i = 0; i < m_patterns.size(); ++i)
            m_records.push_back(AVFileFilterRec{m_descriptions[i]->Get(), &m_patterns[i], 1});
        m_array = m_records.empty() ? nullptr : m_records.data();
    }

    std::wstring DefaultExtension() const
    {
        return m_defaultExtension ? WideTextOf(m_defaultExtension->Get()) : std::wstring();
    }

    // The parameters get pointers into this object and no copies, so it has to outlive the dialog
    // call that uses them.
    void Fill(AVOpenSaveDialogParams& params)
    {
        params.fileFilters = &m_array;
        params.numFileFilters = static_cast<ASUns16>(m_records.size());
        params.defaultExtension = m_defaultExtension ? m_defaultExtension->Get() : nullptr;
    }

private:
    std::vector<std::unique_ptr<CCT2ASText>> m_descriptions;
    std::vector<AVFilePattern> m_patterns;
    std::vector<AVFileFilterRec> m_records;
    AVFileFilterRec* m_array = nullptr;
    std::unique_ptr<CCT2ASText> m_defaultExtension;
};

}  // namespace

CVxDocManager::~CVxDocManager()
{
    // Emptied first: with tasks still waiting, EndOpenSave would schedule RunWaitingTasks for an
    // object that is gone by the time the event loop calls it.
    m_waitingTasks.clear();
    QZ_LOG_AND_GO_ON(kSource, "CVxDocManager::~CVxDocManager", [this] { EndOpenSave(false); });
}

void CVxDocManager::WhenFree(std::function<void()> task)
{
    // A task runs at once only when no earlier one is waiting, so tasks keep the order in which
    // they were given.
    if (!IsBusy() && m_waitingTasks.empty()) {
        task();
        return;
    }
    m_waitingTasks.push_back(std::move(task));
}

void CVxDocManager::RunWaitingTasks()
{
    // Reset before the tasks run, so that an EndOpenSave within one of them can schedule the next
    // round. If a task leaves the manager busy, the loop stops and the rest wait for that round.
    m_waitingScheduled = false;
    while (!IsBusy() && !m_waitingTasks.empty()) {
        // The task leaves the list before it runs, because it may itself call WhenFree and change
        // the list.
        const std::function<void()> task = std::move(m_waitingTasks.front());
        m_waitingTasks.erase(m_waitingTasks.begin());
        task();
    }
}

CVxDocManager* CVxDocManager::Current()
{
    vx::fw::Application* application = vx::fw::Application::Get();
    return application ? dynamic_cast<CVxDocManager*>(&application->Documents()) : nullptr;
}

std::wstring CVxDocManager::NormalizePath(const std::wstring& path) const
{
    return IsWebAddress(path) ? path : DocumentManager::NormalizePath(path);
}

void CVxDocManager::GetOpenSaveParams(ASInt32 openMode, const std::wstring& path, ASFileSys* fileSys,
                                      ASPathName* pathName)
{
    if (!fileSys || !pathName) VX_HOST_RAISE(kVxErrBadParameter, kSource);
    // A file system that is already set comes from a dialog or from ChooseFileSystem and is kept;
    // only without one does the path decide, and files left from an earlier dialog are dropped.
    if (!m_fileSys) {
        ClearPendingFiles();
        m_fileSys = FileSystemFor(path);
        m_openMode = openMode;
    }
    *fileSys = m_fileSys;
    // After a save dialog m_fileSys is set but m_pathName is not, so the path name is made here in
    // the chosen file system. The manager keeps it until EndOpenSave; the caller only borrows it.
    // When one exists already, path and openMode are not used.
    if (!m_pathName) {
        VX_GUARD_TRY
        m_pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(m_fileSys, AtomOf("Wstring"), path.c_str(), nullptr);
        if (!m_pathName) VX_HOST_RAISE(kVxErrGeneral, kSource);
        VX_GUARD_RETHROW(kSource)
        m_ownsPathName = true;
        m_openMode = openMode;
    }
    *pathName = m_pathName;
}

ASInt32 CVxDocManager::EndOpenSave(bool failed)
{
    // Counted before the list is cleared below, as the count is also the result.
    const auto pending = static_cast<ASInt32>(m_pendingFiles.size());
    // The plug-in is told first, while m_pathName still exists; the path name is then released
    // through m_fileSys, so that is reset only after both.
    if (gWebDavHFT.table && IsDavFileSystem(m_fileSys))
        VX_ENTRY(gWebDavHFT, WebDavReleaseDocument)(m_openMode, failed ? 1 : 0, m_pathName);
    if (m_ownsPathName && m_pathName) VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(m_fileSys, m_pathName);
    m_pathName = nullptr;
    m_ownsPathName = false;
    // Files chosen together share one file system, which stays until the last of them. With three
    // files, m_currentFile 0 and 1 keep it, and at 2 the test 3 == 2 + 1 holds and clears it. A
    // single open has no pending files and clears it at once.
    if (pending == 0 || static_cast<size_t>(pending) == m_currentFile + 1) {
        ClearPendingFiles();
        m_fileSys = nullptr;
    }
    m_openMode = 1;
    // The waiting tasks run from the event loop, once the open or save has unwound.
    if (!m_waitingTasks.empty() && !m_waitingScheduled && wxTheApp) {
        m_waitingScheduled = true;
        wxTheApp->CallAfter([this] { RunWaitingTasks(); });
    }
    return pending;
}

void CVxDocManager::ClearPendingFiles()
{
    m_pendingFiles.clear();
    m_currentFile = 0;
}

bool CVxDocManager::IsPendingFileSystemDefault() const
{
    // False when no open or save is under way, so callers have to ask before EndOpenSave resets
    // m_fileSys.
    return m_fileSys == VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
}

vx::fw::Document* CVxDocManager::OpenDocument(const std::wstring& path, bool addToRecentFiles)
{
    m_openMode = 1;
    const std::wstring target = NormalizePath(path);
    // A file system that is already set belongs to the files of the open dialog. Without one this
    // is an open of its own, and ChooseFileSystem has already ended it when it returns false.
    if (!m_fileSys) {
        ClearPendingFiles();
        if (!ChooseFileSystem(target)) return nullptr;
    }
    vx::fw::Document* document = nullptr;
    try {
        // In another file system the document goes by the text its path name shows.
        const std::wstring shown =
            IsPendingFileSystemDefault() || !m_pathName ? target : CVxAVPathName::DisplayText(m_fileSys, m_pathName);
        document = DocumentManager::OpenDocument(shown.empty() ? target : shown, addToRecentFiles);
    } catch (...) {
        // An open that failed on the way to its window says so too.
        ReportOpenFailure(path, vx::LogHandledException(kSource, "CVxDocManager::OpenDocumentFile", __LINE__));
    }
    // The desktop's own list gets the files of this computer the program's list gets.
    if (document && addToRecentFiles && IsPendingFileSystemDefault())
        QZ_LOG_AND_GO_ON(kSource, "CVxDocManager::OpenDocumentFile", [&] { DesktopRecentFiles::Add(target); });
    // Reached after a failure too, since the catch above does not rethrow; a null document is what
    // marks the open as failed. The test for the default file system has to stand before this
    // call, which may reset m_fileSys.
    EndOpenSave(document == nullptr);
    return document;
}

bool CVxDocManager::ChooseFileSystem(const std::wstring& path)
{
    ProgramModuleScope scope;
    // Without the plug-in FileSystemFor would fall back to the default file system for a web
    // address, so the open ends here with a note instead.
    if (IsWebAddress(path) && !gWebDavHFT.table) {
        QzAlertNote(vx::fw::ModuleState::String(ProgramStringIds::kNoWebDavPlugIn));
        EndOpenSave(true);
        return false;
    }
    try {
        m_fileSys = FileSystemFor(path);
        m_pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(m_fileSys, AtomOf("Wstring"), path.c_str(), nullptr);
        if (!m_pathName) VX_HOST_RAISE(kVxErrGeneral, kSource);
        m_ownsPathName = true;
        return true;
    } catch (...) {
        ReportOpenFailure(path, vx::LogHandledException(kSource, "CVxDocManager::OpenDocumentFile", __LINE__));
        // OpenDocument returns at once on false, so the half-made state is released here:
        // m_fileSys may be set while m_pathName is still null.
        EndOpenSave(true);
        return false;
    }
}

void CVxDocManager::CloseBackstageView()
{
    // A failure here is logged and does not undo the choice the user has just made in the dialog.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocManager::DoPromptFileName", [] {
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarCloseBackstageView_Internal)(
            VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)());
    });
}

// A web address belongs to the WebDAV plug-in's file system, whether it is opened or saved in
// place; anything else to the default one.
ASFileSys CVxDocManager::FileSystemFor(const std::wstring& path)
{
    const ASFileSys fileSys = IsWebAddress(path) && gWebDavHFT.table
                                  ? VX_ENTRY(gASHFT, AS_FileSysFromName)(AtomOf("ASFileSysDav"))
                                  : VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    if (!fileSys) VX_HOST_RAISE(kVxErrGeneral, kSource);
    return fileSys;
}

void CVxDocManager::ReportOpenFailure(const std::wstring& path, ASErrorCode code)
{
    // A password typed into an address is never shown.
    const std::wstring shown = IsWebAddress(path) ? CVxRecentFileList::WithoutUserInfo(path) : path;
    QzAlertNote(vx::fw::ModuleState::FormatString(ProgramStringIds::kCannotOpenDocument, shown.c_str(),
                                                  static_cast<unsigned>(code)));
}

void CVxDocManager::OnFileOpen()
{
    std::wstring none;
    // For an open the chosen files arrive in m_pendingFiles, and the name passed in stays as it
    // is.
    if (!DoPromptFileName(none, true)) return;
    OpenFiles(m_pendingFiles);
    // An FDF file or a stopped batch must not leave the dialog's file system to the next open.
    ClearPendingFiles();
    m_fileSys = nullptr;
}

void CVxDocManager::OpenFromFolder(const std::wstring& folder)
{
    const std::wstring filter =
        DialogFilter() + L"|" + vx::fw::ModuleState::String(ProgramStringIds::kAllFilesFilter) + L"|*.*";
    vx::fw::FileDialog dialog(TheHostApplication().MainWindow(),
                        vx::fw::ModuleState::String(ProgramStringIds::kOpenDialogTitle),
                        vx::fw::ToolkitPath::ToToolkit(folder), wxEmptyString, filter,
                        wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) return;
    if (TheHostApplication().preferences.Bool("kPrefGeneralUseLastDirectory", false))
        SetCurrentPathPreference(folder, kQzOpenPath);
    // This dialog fills neither m_fileSys nor m_pendingFiles, so with nothing left from an earlier
    // dialog each file gets its file system from its own path in OpenDocument.
    CloseBackstageView();
    OpenFiles(dialog.ChosenPaths());
}

// The list is taken by value because OnFileOpen passes m_pendingFiles itself, and EndOpenSave
// clears that during the last open, while the loop and the path given to OpenDocument are still in
// use.
void CVxDocManager::OpenFiles(std::vector<std::wstring> files)
{
    for (size_t i = 0; i < files.size(); ++i) {
        // EndOpenSave compares this index with the number of pending files to find the last one.
        m_currentFile = i;
        if (LowerExtension(files[i]) == L".fdf") {
            CVxAVCommandLine::OpenFDFFile(files[i]);
        } else if (!OpenDocument(files[i]) && VX_ENTRY(gCoreHFT, Core_GetCurrentErrorCode)() == kTooManyOpenFiles) {
            // Other failures only skip the file, but with too many files open the following ones
            // would fail in the same way.
            break;
        }
    }
}

std::wstring CVxDocManager::DocumentFolder(const std::wstring& fileName)
{
    // With this preference on, no folder is proposed from the document.
    if (TheHostApplication().preferences.Bool("kPrefGeneralUseLastDirectory", false)) return {};
    const std::filesystem::path folderPath = vx::NativePath::ToPath(fileName).parent_path();
    const std::wstring folder = vx::NativePath::FromPath(folderPath);
    std::wstring own;
    CVxAVKnownFolders::FolderPath(kAVCategoryUser, 0, false, own);
    std::error_code error;
    // An empty or relative name ends here, as its parent is not absolute. The error code keeps
    // is_directory from throwing on a folder that cannot be read.
    if (!folderPath.is_absolute() || !std::filesystem::is_directory(folderPath, error)) return {};
    // A copy the program keeps in its own folder is saved elsewhere, and a folder the user may not
    // write in is no place to start a save.
    if (!own.empty() && (folder == own || folder.starts_with(own + L"/"))) return {};
    if (!vx::fw::WritablePlace::IsFolder(folder)) return {};
    return folder;
}

ASPathName CVxDocManager::TakeSuggestedLocation(std::wstring& location)
{
    // A suggestion serves one dialog only. A moved-from string has no certain content, so it is
    // cleared as well; otherwise the next dialog could start from it again.
    const std::wstring taken = std::move(location);
    location.clear();
    if (taken.empty()) return nullptr;
    return VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(), AtomOf("Wstring"),
                                                      taken.c_str(), nullptr);
}

bool CVxDocManager::DoPromptFileName(std::wstring& fileName, bool open, const vx::fw::Document* saving)
{
    // Declared before the parameters and kept to the end of the function, as Fill lets them point
    // into it. For a save the result goes to fileName; for an open it goes to m_pendingFiles.
    TemplateFilters filters(Templates());
    AVOpenSaveDialogParams params;
    params.flags = kAVOpenSaveAllowAllFiles | (open ? kAVOpenSaveMultiple : 0u) |
                   (saving ? kAVOpenSaveCallerAsksToReplace : 0u) | (gWebDavHFT.table ? kAVOpenSaveWebDav : 0u);
    params.parentWindow = TheHostApplication().mainWindow;
    filters.Fill(params);
    if (!open) return PromptSavePath(fileName, params, filters.DefaultExtension(), saving);
    // The open record carries the caller's name too, as a text even when it is empty.
    const CCT2ASText initialName(fileName.c_str());
    params.initialFileName = initialName.Get();
    ASFileSys fileSys = nullptr;
    ASPathName* paths = nullptr;
    ASUns16 count = 0;
    ASBool chosen = 0;
    try {
        chosen = VX_ENTRY(gZevaDoriHFT, AVAppOpenDialog_Internal)(&params, &fileSys, &paths, &count, nullptr);
    } catch (...) {
        vx::RethrowGuarded(kSource, "CVxDocManager::DoPromptFileName", __LINE__);
    }
    if (chosen) {
        CloseBackstageView();
        TakeChosenFiles(fileSys, paths, count);
    }
    return chosen != 0;
}

bool CVxDocManager::PromptSavePath(std::wstring& fileName, AVOpenSaveDialogParams& params, const std::wstring& extension,
                                   const vx::fw::Document* saving)
{
    // The folder comes from the document's UserFile and the proposed name from fileName, so the
    // two may belong to different paths.
    const std::wstring userFile = saving ? saving->UserFile() : fileName;
    std::wstring proposed = fileName;
    for (;;) {
        const CCT2ASText initialName(proposed.c_str());
        params.initialFileName = initialName.Get();
        // A location set before the dialog, or by a refused round below, goes before the
        // document's own folder. TakeSuggestedLocation empties it, so each round decides anew.
        if (m_suggestedSaveLocation.empty()) m_suggestedSaveLocation = DocumentFolder(userFile);
        const CVxAVPathName suggested(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(),
                                      TakeSuggestedLocation(m_suggestedSaveLocation));
        params.initialPathName = suggested.Get();
        ASFileSys fileSys = nullptr;
        ASPathName path = nullptr;
        ASBool chosen = 0;
        try {
            chosen = VX_ENTRY(gZevaDoriHFT, AVAppSaveDialog_Internal)(&params, &fileSys, &path, nullptr);
        } catch (...) {
            vx::RethrowGuarded(kSource, "CVxDocManager::DoPromptFileName", __LINE__);
        }
        if (!chosen) return false;
        CloseBackstageView();
        const CVxAVPathName chosenName(fileSys, path);
        const std::wstring typed = CVxAVPathName::DisplayText(fileSys, path);
        // Only a path in the default file system gets the extension and the check of its target;
        // in another one the text is used as it was chosen. No result from SavePathWithExtension
        // counts as a refusal.
        const bool local = fileSys == VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
        // A plug-in's dialog may leave the extension to us, as the host's own adds it.
        const std::optional<std::wstring> named = local ? SavePathWithExtension(typed, extension, !saving) : typed;
        const Approval approval = !named          ? Approval::Refused
                                  : local && saving ? ApproveSaveTarget(*saving, *named)
                                                    : Approval::Granted;
        if (approval == Approval::Granted) {
            // The file system is kept for GetOpenSaveParams, which makes the path name in it from
            // the final text. It stays set until EndOpenSave, while a cancelled dialog sets
            // nothing.
            m_fileSys = fileSys;
            fileName = *named;
            m_openMode = 0;
            return true;
        }
        const std::filesystem::path kept = vx::NativePath::ToPath(typed);
        // Refusing to replace "/a/b/x.pdf" brings the dialog back in "/a/b" with the name "x.pdf".
        // After a folder that cannot be written the location stays empty, and DocumentFolder is
        // asked again.
        proposed = vx::NativePath::FromPath(kept.filename());
        // The user keeps the file that is there: the dialog again where it was, with the name as
        // typed, as the desktop's own dialog goes back to itself; a folder that may not be written
        // gives way to one that may.
        if (approval == Approval::Refused) m_suggestedSaveLocation = vx::NativePath::FromPath(kept.parent_path());
    }
}

void CVxDocManager::TakeChosenFiles(ASFileSys fileSys, ASPathName* paths, ASUns16 count)
{
    m_fileSys = fileSys;
    // The list is emptied before it is filled, which also sets m_currentFile back to the first
    // file.
    ClearPendingFiles();
    for (ASUns16 i = 0; paths && i < count; ++i) {
        const CVxAVPathName chosen(fileSys, paths[i]);
        m_pendingFiles.push_back(CVxAVPathName::DisplayText(fileSys, paths[i]));
    }
    // The array came from the dialog and is freed here, after the loop has turned its path names
    // into texts; the manager keeps only those texts.
    if (paths) VX_ENTRY(gASHFT, AS_MemFree)(paths);
    m_openMode = 1;
}

std::optional<std::wstring> CVxDocManager::PromptSaveAs(vx::fw::Document& document)
{
    // A document that has no path yet proposes its title as the name.
    std::wstring fileName = document.PathName().empty() ? document.Title() : document.PathName();
    if (!DoPromptFileName(fileName, false, &document)) return std::nullopt;
    // The user agreed to replace the file of that tab: left open, it would show the old content
    // under the new file's name and a later save would write over it. It asks to save its changes.
    vx::fw::Document* other = IsPendingFileSystemDefault() ? OtherDocumentWithFile(&document, fileName) : nullptr;
    // The user can still keep the other tab open. The save is then given up, and EndOpenSave drops
    // the file system the dialog had set, so the next open does not take it over.
    if (other && !CloseDocument(*other)) {
        EndOpenSave(true);
        return std::nullopt;
    }
    return fileName;
}

vx::fw::Document* CVxDocManager::OtherDocumentWithFile(const vx::fw::Document* document, const std::wstring& path) const
{
    const std::wstring target = NormalizePath(path);
    for (const auto& open : Documents()) {
        // The document being saved does not count as another one, and a document without a path
        // has no file to compare.
        if (open.get() == document || open->PathName().empty()) continue;
        std::error_code error;
        // Equal texts are enough; otherwise equivalent finds the same file under another spelling
        // or through a link. With the error code it gives false instead of throwing when a file
        // does not exist.
        if (open->PathName() == target || std::filesystem::equivalent(vx::NativePath::ToPath(open->PathName()), vx::NativePath::ToPath(target), error)) return open.get();
    }
    return nullptr;
}

// Before anything is written: a folder the user may not write in is said first (and the dialog
// comes again); a file that is there is replaced only when the user says so, in one question that
// names the tab that has it open.
CVxDocManager::Approval CVxDocManager::ApproveSaveTarget(const vx::fw::Document& saving, const std::wstring& path)
{
    ProgramModuleScope scope;
    const std::filesystem::path target = vx::NativePath::ToPath(path);
    const std::wstring folder = vx::NativePath::FromPath(target.parent_path());
    // Asked before the question about replacing, so the user does not agree to replace a file in a
    // folder where the save could not be made.
    if (!vx::fw::WritablePlace::IsFolder(folder)) {
        QzAlertNote(vx::fw::ModuleState::FormatString(ProgramStringIds::kChosenFolderNotWritable, folder.c_str()));
        return Approval::ChooseAgain;
    }
    std::error_code error;
    if (!std::filesystem::exists(target, error)) return Approval::Granted;
    const std::wstring name = vx::NativePath::FromPath(target.filename());
    const vx::fw::Document* other = OtherDocumentWithFile(&saving, path);
    const std::wstring question =
        other ? vx::fw::ModuleState::FormatString(ProgramStringIds::kReplaceOpenDocument, name.c_str(), other->Title().c_str())
              : vx::fw::ModuleState::FormatString(ProgramStringIds::kReplaceExistingFile, name.c_str());
    const CCT2ASText text(question.c_str());
    // A "no" gives Refused, which brings the dialog back in the same folder, while ChooseAgain
    // above lets it start in another one.
    return VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(text.Get()) ? Approval::Granted : Approval::Refused;
}
