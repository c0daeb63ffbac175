// The viewer's document: one per open PDF. It owns the core document and a cabinet of its own,
// keeps its active tool, joins the application's open-document list, and tells the rest of the
// program when it opens (through its page view) and closes.
#pragma once

#include <memory>
#include <string>

#include "VxTypes.h"
#include "model/Document.h"
#include "ui/DocumentTemplate.h"
#include "tables/ViewerRecords.h"

class CVxAVPageView;
class CVxAVUndoManager;

class CVxAVDoc : public vx::fw::Document {
public:
    CVxAVDoc();
    ~CVxAVDoc() override;
    CVxAVDoc(const CVxAVDoc&) = delete;
    CVxAVDoc& operator=(const CVxAVDoc&) = delete;

    // Opens PDF files into a CVxAVDoc shown by a CVxAVPageView in a CVxAVDocFrame.
    static std::unique_ptr<vx::fw::DocumentTemplate> NewDocumentTemplate();

    // The handle plug-ins get is the object's address.
    AVDoc Handle() { return reinterpret_cast<AVDoc>(this); }
    static CVxAVDoc* FromHandle(AVDoc doc) { return reinterpret_cast<CVxAVDoc*>(doc); }

    // False, after telling the user why (unless a modal dialog is up), when the core cannot
    // open the file or it has no pages.
    bool OnOpenDocument(const std::wstring& path) override;
    // The close sequence, then DeleteContents.
    void OnCloseDocument() override;
    void PreCloseFrame();
    // Closes the core document and broadcasts AVDocClosed.
    void DeleteContents() override;
    // Keeps the part after the last "/" of a URL and drops a final ".pdf" in any letter case.
    void SetTitle(std::wstring title) override;

    PDDoc GetPDDoc() const { return m_pdDoc; }
    Cab GetCab() const { return m_cab; }
    // The first view, or null before it exists.
    CVxAVPageView* GetPageView() const;
    AVPageView GetAVPageView() const;

    AVTool GetActiveTool() const { return m_activeTool; }
    AVTool GetLastActiveTool() const { return m_previousTool; }
    // The message that an open failing with the core error code shows for the path.
    static std::wstring OpenFailureMessage(ASErrorCode code, const std::wstring& path);

    // Deactivates the active tool, activates the tool (the default tool for null) and, when a
    // tool was active before, broadcasts AVDocActiveToolChanged with the tool as given.
    void SetActiveTool(AVTool tool, ASBool persistent);

private:
    void OpenCoreDocument(const std::wstring& path);
    void JoinOpenDocuments();
    void ReportOpenFailure(ASErrorCode code, const std::wstring& path);
    void CloseCoreDocument(const char* function);

    Cab m_cab = nullptr;
    PDDoc m_pdDoc = nullptr;
    AVTool m_previousTool = nullptr;
    ASBool m_previousPersistent = 0;
    AVTool m_activeTool = nullptr;
    ASBool m_activePersistent = 0;
    // The undo managers receiving this document's edits: the current one is the main or the
    // alternate one. They exist only while an undo manager serves the document.
    CVxAVUndoManager* m_currentUndo = nullptr;
    CVxAVUndoManager* m_mainUndo = nullptr;
    CVxAVUndoManager* m_alternateUndo = nullptr;
};
