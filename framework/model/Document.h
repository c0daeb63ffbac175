// The document base: path, title, modified flag, its views and its command targets, with the
// open, save and close-with-save-prompt hooks a derived document overrides. It takes the Save and
// Save As commands itself (OnFileSave, OnFileSaveAs).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/CommandRouter.h"
#include "model/DocumentViewLink.h"

namespace vx::fw {

class Document {
public:
    enum class SaveAnswer { Save, Discard, Cancel };
    using SavePrompt = std::function<SaveAnswer(Document&)>;
    using SaveAsPrompt = std::function<std::optional<std::wstring>(Document&)>;
    using TitleObserver = std::function<void(Document&)>;
    using RecentFileHandler = std::function<void(const std::wstring& path)>;

    Document();
    virtual ~Document() = default;

    const std::wstring& Title() const { return m_title; }
    // A derived document may shape the title it is given (the file name, when a path is set).
    virtual void SetTitle(std::wstring title);
    const std::wstring& PathName() const { return m_pathName; }
    // Also makes the file name the title.
    void SetPathName(const std::wstring& path);
    // The user's file the document stands for, where a Save As starts: its own, unless its file
    // is a copy the program keeps (a recovered document names the file it was recovered from).
    virtual std::wstring UserFile() const { return m_pathName; }
    // A derived document may keep its modified state elsewhere.
    virtual bool IsModified() const { return m_modified; }
    void SetModified(bool modified = true) { m_modified = modified; }

    CommandRouter& Commands() { return m_commands; }
    const CommandRouter& Commands() const { return m_commands; }

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::wstring& path);
    virtual bool OnSaveDocument(const std::wstring& path);
    virtual void DeleteContents() {}
    // Closing: what goes before the document's frames close (they still show it), then the rest.
    virtual void PreCloseFrame() {}
    virtual void OnCloseDocument() { DeleteContents(); }

    // True when the document may close: unmodified, saved, or the user chose to discard.
    virtual bool SaveModified();
    // What the save prompt asks; a derived document may word it its own way.
    virtual std::wstring SaveQuestion() const;
    // Saves to path, asking for one when it is empty; false when cancelled or failed.
    bool DoSave(const std::wstring& path);
    // As DoSave, with the caller's own save of the chosen path in place of OnSaveDocument.
    using SaveStep = std::function<bool(const std::wstring& path)>;
    bool DoSave(const std::wstring& path, const SaveStep& save);
    // Saves in place, asking for a path when the document has none or its file may not be written
    // (after CannotSaveInPlace has said so).
    virtual bool DoFileSave();
    // Tells the user why a save asks for a new place: the file or its folder may not be written.
    virtual void CannotSaveInPlace() {}
    // The Save and Save As commands.
    virtual void OnFileSave() { DoFileSave(); }
    virtual void OnFileSaveAs() { DoSave(std::wstring()); }

    void SetSavePrompt(SavePrompt prompt) { m_savePrompt = std::move(prompt); }
    void SetSaveAsPrompt(SaveAsPrompt prompt) { m_saveAsPrompt = std::move(prompt); }
    // Told after every change of the title (the windows that show it follow).
    void SetTitleObserver(TitleObserver observer) { m_titleObserver = std::move(observer); }
    // Given every file the document was saved to under a name the user chose.
    void SetRecentFileHandler(RecentFileHandler handler) { m_recentFile = std::move(handler); }

    void AddView(DocumentViewLink* view);
    void RemoveView(DocumentViewLink* view);
    const std::vector<DocumentViewLink*>& Views() const { return m_views; }
    void UpdateAllViews(DocumentViewLink* sender, long hint = 0);

private:
    std::wstring m_title;
    std::wstring m_pathName;
    bool m_modified = false;
    CommandRouter m_commands;
    SavePrompt m_savePrompt;
    SaveAsPrompt m_saveAsPrompt;
    TitleObserver m_titleObserver;
    RecentFileHandler m_recentFile;
    std::vector<DocumentViewLink*> m_views;
};

}  // namespace vx::fw
