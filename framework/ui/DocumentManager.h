// Owns the document templates and the open documents: open by path (an open document is
// activated rather than opened twice), new, close with the save prompt, close all, and the
// recent-file list. The prompts are virtual so the program can put its own dialogs in place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/RecentFileList.h"
#include "ui/DocumentTemplate.h"

namespace vx::fw {

class DocumentFrame;
class DocumentView;
class MainFrame;

class DocumentManager {
public:
    virtual ~DocumentManager();

    void AddTemplate(std::unique_ptr<DocumentTemplate> documentTemplate);
    const std::vector<std::unique_ptr<DocumentTemplate>>& Templates() const { return m_templates; }
    void SetMainFrame(MainFrame* frame) { m_mainFrame = frame; }

    void SetRecentFiles(std::unique_ptr<RecentFileList> list) { m_recentFiles = std::move(list); }
    RecentFileList* RecentFiles() const { return m_recentFiles.get(); }

    // Null when no template takes the file or the document refuses to open.
    virtual Document* OpenDocument(const std::wstring& path, bool addToRecentFiles = true);
    Document* NewDocument(DocumentTemplate* documentTemplate = nullptr);
    // False when the user kept the document (save cancelled or failed); without askToSave
    // unsaved changes are dropped.
    bool CloseDocument(Document& document, bool askToSave = true);
    // Closes every document that agrees; true when all closed. Without askToSave unsaved changes
    // are dropped.
    bool CloseAllDocuments(bool askToSave = true);
    // Asks every changed document in turn to save; false, and nobody else asked, at the first
    // that is cancelled or fails to save.
    bool SaveAllModified();
    // The main window is going away without asking: every document closes unsaved.
    void DiscardAllDocuments();

    const std::vector<std::unique_ptr<Document>>& Documents() const { return m_documents; }
    Document* FindDocument(const std::wstring& path) const;
    Document* ActiveDocument() const;
    DocumentFrame* FrameOf(const Document& document) const;

    // "Filter (*.ext)|*.ext|..." of every template.
    std::wstring DialogFilter() const;

    virtual Document::SaveAnswer PromptSave(Document& document);
    virtual std::optional<std::wstring> PromptSaveAs(Document& document);
    virtual std::vector<std::wstring> PromptOpen();

protected:
    virtual DocumentTemplate* MatchTemplate(const std::wstring& path) const;
    // The form of a path the manager keeps and compares: absolute and without "." and "..".
    virtual std::wstring NormalizePath(const std::wstring& path) const;

private:
    Document* Adopt(std::unique_ptr<Document> document, const DocumentTemplate& documentTemplate);
    // The document's tab and the main window's title follow its title.
    void ShowTitle(Document& document);
    // Closes the document; its frame goes in the middle, so the views never outlive it.
    void CloseWithFrame(Document& document);

    std::vector<std::unique_ptr<DocumentTemplate>> m_templates;
    std::vector<std::unique_ptr<Document>> m_documents;
    std::unique_ptr<RecentFileList> m_recentFiles;
    MainFrame* m_mainFrame = nullptr;
};

}  // namespace vx::fw
