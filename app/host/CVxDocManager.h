// The program's document manager: every document opens and saves through a core file system
// and path name that the manager holds while the document uses them. The file dialogs are the
// "ZevaDori" entries 490 and 491, which a plug-in may have replaced; several files chosen in
// one Open dialog open one after the other in the dialog's file system; a path beginning with
// "http" opens through the WebDAV plug-in's file system, or is refused without it.
//
// A document's open asks GetOpenSaveParams(1, ...) (its save GetOpenSaveParams(0, ...)) for
// the file system and path name to use; every open or save ends with EndOpenSave.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"
#include "ui/DocumentManager.h"

class CVxDocManager : public vx::fw::DocumentManager {
public:
    CVxDocManager() = default;
    ~CVxDocManager() override;
    CVxDocManager(const CVxDocManager&) = delete;
    CVxDocManager& operator=(const CVxDocManager&) = delete;

    // The application's manager, or null while it has another one.
    static CVxDocManager* Current();

    // The file system and path name of the open (1) or save (0) under way; made from the path
    // when none is pending, in the WebDAV plug-in's file system for a web address, else in the
    // default one. Null out-pointers raise 0x40000003.
    void GetOpenSaveParams(ASInt32 openMode, const std::wstring& path, ASFileSys* fileSys, ASPathName* pathName);
    // Hands back what the open or save used; the number of files the last Open dialog gave.
    ASInt32 EndOpenSave(bool failed);
    // Whether an open or a save holds the manager's path name (a prompt of it may be up).
    bool IsBusy() const { return m_pathName != nullptr; }
    // Runs the task once no open or save holds the manager: a file dropped or handed over while a
    // document's password is asked must not be opened as that document's file.
    void WhenFree(std::function<void()> task);
    // Where the next Save dialog starts; the backstage's Save As page sets it, the dialog empties it.
    void SetSuggestedSaveLocation(std::wstring location) { m_suggestedSaveLocation = std::move(location); }

    // The http test, the file system and path name, then the document. Null when nothing opened.
    vx::fw::Document* OpenDocument(const std::wstring& path, bool addToRecentFiles = true) override;
    // The Open command: the Open dialog, then each chosen file (FDF files import their form data);
    // too many open files stop the batch. Nothing stays pending afterwards.
    void OnFileOpen();
    // A recent folder chosen: the system's Open dialog in it (not the one plug-ins may replace),
    // then each chosen file.
    void OpenFromFolder(const std::wstring& folder);
    // The Open (open) or Save dialog through the host table. Open: the chosen files become
    // pending; Save: fileName receives the chosen path. A save of a document (`saving`) asks its
    // questions itself (ApproveSaveTarget) and tells the dialog not to; without one the dialog
    // asks before replacing. False when cancelled.
    bool DoPromptFileName(std::wstring& fileName, bool open, const vx::fw::Document* saving = nullptr);
    // The Save dialog; the document of another tab whose file is chosen then closes.
    std::optional<std::wstring> PromptSaveAs(vx::fw::Document& document) override;
    // A save or its dialog takes the place of the backstage view; failures are logged.
    static void CloseBackstageView();

protected:
    // Web addresses stay as they are.
    std::wstring NormalizePath(const std::wstring& path) const override;

private:
    void RunWaitingTasks();
    bool ChooseFileSystem(const std::wstring& path);
    static ASFileSys FileSystemFor(const std::wstring& path);
    void ReportOpenFailure(const std::wstring& path, ASErrorCode code);
    void TakeChosenFiles(ASFileSys fileSys, ASPathName* paths, ASUns16 count);
    void ClearPendingFiles();
    // Opens the files in turn; too many open files stop the batch.
    void OpenFiles(std::vector<std::wstring> files);
    bool IsPendingFileSystemDefault() const;
    // Another open document whose file is the one at the path (by name or as the same file).
    vx::fw::Document* OtherDocumentWithFile(const vx::fw::Document* document, const std::wstring& path) const;
    // The Save dialog, starting beside the file the document stands for (unless the dialogs keep
    // their last folder), again while the user chooses a folder that may not be written; a file
    // already there is replaced only after one question (ApproveSaveTarget), and a No brings the
    // dialog back in its folder with the name.
    bool PromptSavePath(std::wstring& fileName, AVOpenSaveDialogParams& params, const std::wstring& extension,
                        const vx::fw::Document* saving);
    enum class Approval { Granted, ChooseAgain, Refused };
    Approval ApproveSaveTarget(const vx::fw::Document& saving, const std::wstring& path);
    // Where a Save dialog for that file starts when nothing else says: the file's folder, unless
    // the dialogs keep their last folder, the file is one the program keeps for itself or the user
    // may not write there.
    static std::wstring DocumentFolder(const std::wstring& fileName);
    // A path name in the default file system for the location, which is emptied; null for none.
    static ASPathName TakeSuggestedLocation(std::wstring& location);

    std::vector<std::wstring> m_pendingFiles;
    ASInt32 m_openMode = 1;
    size_t m_currentFile = 0;
    ASFileSys m_fileSys = nullptr;
    ASPathName m_pathName = nullptr;
    bool m_ownsPathName = false;
    std::wstring m_suggestedSaveLocation;
    std::vector<std::function<void()>> m_waitingTasks;
    bool m_waitingScheduled = false;
};
