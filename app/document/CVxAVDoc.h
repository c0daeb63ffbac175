// The viewer's document: one per open PDF. It owns the core document and a cabinet of its own,
// keeps its selection, active tool and undo managers, joins the application's open-document list,
// saves, and tells the rest of the program when it opens (through its page view) and closes.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "VxTypes.h"
#include "model/Document.h"
#include "ui/DocumentTemplate.h"
#include "Utilities/QzCaller.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;
class CVxAVPageViewHistory;
class CVxAVUndoManager;

class CVxAVDoc : public vx::fw::Document {
public:
    static constexpr int kInfoBarMessageKinds = 19;
    // What protects the document: none (or another handler), a password, certificates.
    enum SecurityKind { kNoSecurity = 0, kPasswordSecurity = 1, kCertificateSecurity = 2 };

    CVxAVDoc();
    ~CVxAVDoc() override;
    CVxAVDoc(const CVxAVDoc&) = delete;
    CVxAVDoc& operator=(const CVxAVDoc&) = delete;

    // Opens PDF files into a CVxAVDoc shown by a CVxAVPageView in a CVxAVDocFrame.
    static std::unique_ptr<vx::fw::DocumentTemplate> NewDocumentTemplate();

    // The handle plug-ins get is the object's address.
    AVDoc Handle() const { return reinterpret_cast<AVDoc>(const_cast<CVxAVDoc*>(this)); }
    static CVxAVDoc* FromHandle(AVDoc doc) { return reinterpret_cast<CVxAVDoc*>(doc); }

    // The next document opened shows this core document instead of reading its file again; it
    // stays the caller's when the open fails.
    static void SetPendingPDDoc(PDDoc pdDoc);

    // False, after telling the user why (unless a modal dialog is up), when the core cannot
    // open the file or it has no pages.
    bool OnOpenDocument(const std::wstring& path) override;
    // The close sequence (PreCloseFrame unless it ran), then DeleteContents.
    void OnCloseDocument() override;
    // Drops the undo managers, deactivates the tool, clears the selection, runs the will-close
    // action and broadcasts AVDocClosing; once.
    void PreCloseFrame() override;
    // From the start of its close on: nothing new (a search) may start on it.
    bool IsClosing() const { return m_closing; }
    // Closes the core document and broadcasts AVDocClosed.
    void DeleteContents() override;
    // String 287 with the file name (the title without a file).
    std::wstring SaveQuestion() const override;
    // The redacted name first; a modified document then asks string 287 with the program's alert:
    // Yes saves (true when the save went through), No closes without saving, anything else cancels.
    bool SaveModified() override;
    // A document holding applied redactions gets a path name ending in "_redacted.pdf" (string
    // 31), so that its save never replaces the unredacted file.
    void EnsureRedactedSuffix();
    // False while the document saves or closes: it may not go away under that work.
    bool CanClose() const { return m_busy == 0; }
    // Keeps the part after the last "/" of a URL, as its file system names it (escapes read), and
    // drops a final ".pdf" in any letter case.
    void SetTitle(std::wstring title) override;

    PDDoc GetPDDoc() const { return m_pdDoc; }
    Cab GetCab() const { return m_cab; }
    // The first view, or null before it exists.
    CVxAVPageView* GetPageView() const;
    AVPageView GetAVPageView() const;

    AVTool GetActiveTool() const { return m_activeTool; }
    AVTool GetLastActiveTool() const { return m_previousTool; }
    // False when the document looks scanned: no words on the pages looked at (at most the first
    // kSearchablePages, within a second) and a picture that covers the first page.
    bool HasSearchableText() const;
    static constexpr int kSearchablePages = 20;
    // The message that an open failing with the core error code shows for the path.
    static std::wstring OpenFailureMessage(ASErrorCode code, const std::wstring& path);

    // Deactivates the active tool, activates the tool (the default tool for null) and, when a
    // tool was active before, broadcasts AVDocActiveToolChanged with the tool as given.
    void SetActiveTool(AVTool tool, ASBool persistent);

    // The selection and the server of its type.
    void* GetSelection() const { return m_selection; }
    // The current server's type, else that of the server the active tool names, else kNoAtom.
    Atom GetSelectionType() const;
    // The old selection is lost (LosingSelection) before the new one is got (GettingSelection).
    ASBool SetSelection(Atom type, void* data, ASBool highlight);
    ASBool ClearSelection(ASBool highlight);
    // Through the server of the selection's type, when it can copy it.
    void CopySelection();

    // Back and Forward within this document; emptied when it opens and when it closes.
    CVxAVPageViewHistory& ViewHistory() { return *m_viewHistory; }

    // The manager receiving undo actions (the main or the alternate one); null while closed.
    CVxAVUndoManager* GetCurrentUndoManager() const { return m_currentUndo; }
    CVxAVUndoManager* GetMainUndoManager() const { return m_mainUndo.get(); }
    CVxAVUndoManager* GetAlternateUndoManager() const { return m_alternateUndo.get(); }
    // Makes the main or the alternate manager current.
    void UseMainUndoManager() { m_currentUndo = m_mainUndo.get(); }
    void UseAlternateUndoManager() { m_currentUndo = m_alternateUndo.get(); }

    // The core's flags: unsaved changes (or temporary), and a document with no file of its own.
    bool IsModified() const override;
    ASInt32 IsTemporary() const;
    // 1 marks the document temporary and due for a full save; anything else clears the mark.
    void SetTemporary(ASInt32 flag);

    // Save, Save As and Save As Flattened (also the entries AVDocDoSave and AVDocDoSaveAs).
    void OnFileSave() override;
    void OnFileSaveAs() override { SaveAs(false); }
    void OnFileSaveAsFlattened() { SaveAs(true); }
    bool DoFileSave() override;
    void CannotSaveInPlace() override;
    // A recovered document's original file while the info bar names it.
    std::wstring UserFile() const override;
    // False after telling the user why; the document and the file are then as they were.
    bool OnSaveDocument(const std::wstring& path) override;

    // The document's info-bar message of a kind (0 to 18), -1 for none; std::out_of_range beyond.
    ASInt32 GetInfoBarMessageID(ASInt32 kind) const { return m_infoBarMessages.at(kind); }
    void SetInfoBarMessageID(ASInt32 kind, ASInt32 id) { m_infoBarMessages.at(kind) = id; }
    SecurityKind GetSecurityKind() const { return m_securityKind; }
    void SetSecurityKind(SecurityKind kind) { m_securityKind = kind; }
    // The signer and signature of the earlier revision being viewed.
    void SetRevision(std::wstring signer, CosObj signature);
    const std::wstring& GetRevisionSigner() const { return m_revisionSigner; }
    CosObj GetRevisionSignature() const { return m_revisionSignature; }

    // Counts the work the document may not be closed under.
    class BusyScope {
    public:
        explicit BusyScope(CVxAVDoc& doc) : m_doc(doc) { ++m_doc.m_busy; }
        ~BusyScope() { --m_doc.m_busy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        CVxAVDoc& m_doc;
    };

    // Document JavaScript runs once; the flag says a document-level script was found and run.
    bool TakeJavaScriptInitialization();
    void SetHasJavaScript() { m_hasJavaScript = 1; }
    ASInt32 HasJavaScript() const { return m_hasJavaScript; }

private:
    // The close question's answers.
    static constexpr ASInt32 kAnswerYes = 1;
    static constexpr ASInt32 kAnswerNo = 2;

    void OpenCoreDocument(const std::wstring& path);
    // The name the document's file system gives its file; nothing without a file.
    std::optional<std::wstring> FileSystemName(QzCaller caller) const;
    // The document's file system says its file cannot be written where it is.
    bool FileIsReadOnly() const;
    // Asks the close question with the program's alert; its answer, 0 when it could not be asked.
    ASInt32 AskToSave() const;
    void JoinOpenDocuments();
    // The undo managers hear of saves and of the front document changing, once for both.
    void RegisterUndoNotifications(bool on);
    void ReportOpenFailure(ASErrorCode code, const std::wstring& path);
    void CloseCoreDocument(const char* function);
    void AddCommands();
    void SaveAs(bool flattened);
    // One save to the path: saveAs writes a whole new file, flatten flattens it first.
    bool Save(const std::wstring& path, bool saveAs, bool flatten);
    // The "Redact" plug-in's answers; one it fails is logged as the caller and the save goes on.
    bool RedactionsApplied(QzCaller caller) const;
    bool RedactAllowsSave(QzCaller caller);
    ASInt32 CoreFlags(QzCaller caller) const;
    static void LogSelection(Atom type, int code);

    Cab m_cab = nullptr;
    std::array<ASInt32, kInfoBarMessageKinds> m_infoBarMessages;
    PDDoc m_pdDoc = nullptr;
    // The core document came from SetPendingPDDoc: a failed open leaves it to its owner.
    bool m_pdDocHandedIn = false;
    void* m_selection = nullptr;
    AVSelectionServer m_selectionServer = nullptr;
    AVTool m_previousTool = nullptr;
    ASBool m_previousPersistent = 0;
    AVTool m_activeTool = nullptr;
    ASBool m_activePersistent = 0;
    CVxAVUndoManager* m_currentUndo = nullptr;
    std::unique_ptr<CVxAVUndoManager> m_mainUndo;
    std::unique_ptr<CVxAVUndoManager> m_alternateUndo;
    std::unique_ptr<CVxAVPageViewHistory> m_viewHistory;
    bool m_javaScriptInitialized = false;
    ASInt32 m_hasJavaScript = 0;
    SecurityKind m_securityKind = kNoSecurity;
    std::wstring m_revisionSigner;
    CosObj m_revisionSignature;
    int m_busy = 0;
    bool m_closing = false;
};
