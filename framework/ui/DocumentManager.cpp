/*
 * Keeps the open documents and ties each to a frame in the main window's tab groups. Opening and
 * creating both go through a template and end in Adopt, which takes ownership, installs the
 * prompts and makes the frame. Closing runs the other way: the save question, then CloseWithFrame,
 * then the document leaves the list and is destroyed. The link from document to frame is not
 * stored; FrameOf looks it up in the groups. SetMainFrame has to come before a document can be
 * opened or made.
 */
#include "ui/DocumentManager.h"

#include <algorithm>
#include <filesystem>

#include <wx/filedlg.h>

#include "ui/DocumentFrame.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentView.h"
#include "ui/MainFrame.h"
#include "ui/MessageBox.h"
#include "ui/FileDialog.h"
#include "NativePath.h"

namespace vx::fw {

DocumentManager::~DocumentManager() = default;

std::wstring DocumentManager::NormalizePath(const std::wstring& path) const
{
    return vx::NativePath::FromPath(std::filesystem::absolute(vx::NativePath::ToPath(path)).lexically_normal());
}

void DocumentManager::AddTemplate(std::unique_ptr<DocumentTemplate> documentTemplate)
{
    m_templates.push_back(std::move(documentTemplate));
}

DocumentTemplate* DocumentManager::MatchTemplate(const std::wstring& path) const
{
    DocumentTemplate* best = nullptr;
    for (const auto& candidate : m_templates) {
        DocumentTemplate::Match match = candidate->MatchPath(path);
        if (match == DocumentTemplate::Match::Yes) return candidate.get();
        if (match == DocumentTemplate::Match::Maybe && !best) best = candidate.get();
    }
    return best;
}

Document* DocumentManager::OpenDocument(const std::wstring& path, bool addToRecentFiles)
{
    const std::wstring full = NormalizePath(path);
    if (Document* open = FindDocument(full)) {
        // FrameOf gives null without a main window, so Groups() is reached only when there is one.
        if (DocumentFrame* frame = FrameOf(*open)) m_mainFrame->Groups()->Activate(frame);
        return open;
    }
    DocumentTemplate* documentTemplate = MatchTemplate(full);
    if (!documentTemplate || !m_mainFrame) return nullptr;
    std::unique_ptr<Document> document = documentTemplate->CreateDocument();
    // On refusal the unique_ptr destroys the document before it has entered the list or got a
    // frame.
    if (!document->OnOpenDocument(full)) return nullptr;
    document->SetPathName(full);
    // Adopt has not installed the recent-file handler yet, so addToRecentFiles alone decides here.
    if (addToRecentFiles && m_recentFiles) m_recentFiles->Add(full);
    return Adopt(std::move(document), *documentTemplate);
}

Document* DocumentManager::NewDocument(DocumentTemplate* documentTemplate)
{
    if (!documentTemplate) documentTemplate = m_templates.empty() ? nullptr : m_templates.front().get();
    if (!documentTemplate || !m_mainFrame) return nullptr;
    std::unique_ptr<Document> document = documentTemplate->CreateDocument();
    if (!document->OnNewDocument()) return nullptr;
    return Adopt(std::move(document), *documentTemplate);
}

Document* DocumentManager::Adopt(std::unique_ptr<Document> document, const DocumentTemplate& documentTemplate)
{
    // The callbacks capture this, so a document must not outlive its manager; ownership through
    // m_documents sees to that.
    document->SetSavePrompt([this](Document& d) { return PromptSave(d); });
    document->SetSaveAsPrompt([this](Document& d) { return PromptSaveAs(d); });
    document->SetTitleObserver([this](Document& d) { ShowTitle(d); });
    document->SetRecentFileHandler([this](const std::wstring& path) {
        if (m_recentFiles) m_recentFiles->Add(path);
    });
    // Taken before the move below empties the unique_ptr.
    Document* adopted = document.get();
    m_documents.push_back(std::move(document));
    DocumentFrame* frame = documentTemplate.CreateFrame(m_mainFrame->Groups(), *adopted);
    m_mainFrame->Groups()->AddFrame(frame, true);
    // The view's first update waits until its frame sits in a group.
    if (frame->GetView()) frame->GetView()->OnInitialUpdate();
    // FrameOf searches the groups, so the tab can get its title only after AddFrame.
    ShowTitle(*adopted);
    return adopted;
}

bool DocumentManager::CloseDocument(Document& document, bool askToSave)
{
    if (askToSave && !document.SaveModified()) return false;
    CloseWithFrame(document);
    // This destroys the document: the caller's reference is dead once true is returned.
    std::erase_if(m_documents, [&document](const std::unique_ptr<Document>& d) { return d.get() == &document; });
    if (m_mainFrame) m_mainFrame->UpdateTitle();
    return true;
}

bool DocumentManager::CloseAllDocuments(bool askToSave)
{
    // CloseDocument erases from m_documents, so the loop runs over a copy of the pointers.
    std::vector<Document*> snapshot;
    for (const auto& document : m_documents) snapshot.push_back(document.get());
    bool all = true;
    // The call stands left of the && so that one refusal does not keep the remaining documents
    // from being asked.
    for (Document* document : snapshot) all = CloseDocument(*document, askToSave) && all;
    return all;
}

bool DocumentManager::SaveAllModified()
{
    std::vector<Document*> snapshot;
    for (const auto& document : m_documents) snapshot.push_back(document.get());
    return std::ranges::all_of(snapshot, [](Document* document) { return document->SaveModified(); });
}

void DocumentManager::DiscardAllDocuments()
{
    // Frames go with their documents: a view must never outlive the document it shows.
    for (const auto& document : m_documents) CloseWithFrame(*document);
    m_documents.clear();
}

void DocumentManager::CloseWithFrame(Document& document)
{
    // The frame closes between the two halves: its deactivation is told while the document stands.
    document.PreCloseFrame();
    if (DocumentFrame* frame = FrameOf(document)) m_mainFrame->Groups()->RemoveFrame(frame);
    // By now the frame is out of its group, but the document object still exists; both callers
    // destroy it afterwards.
    document.OnCloseDocument();
}

void DocumentManager::ShowTitle(Document& document)
{
    DocumentFrame* frame = FrameOf(document);
    // A title can change before Adopt has placed the frame; Adopt calls ShowTitle itself at its
    // end.
    if (!frame) return;
    m_mainFrame->Groups()->SetTabTitle(frame, document.Title(), vx::NativePath::Shown(document.PathName()));
    m_mainFrame->UpdateTitle();
}

Document* DocumentManager::FindDocument(const std::wstring& path) const
{
    const std::wstring full = NormalizePath(path);
    // Documents without a path are skipped. The stored path is compared as it is, letter case
    // included, so it has to be in normalized form to be found.
    auto it = std::find_if(m_documents.begin(), m_documents.end(),
                           [&full](const auto& d) { return !d->PathName().empty() && d->PathName() == full; });
    return it == m_documents.end() ? nullptr : it->get();
}

DocumentFrame* DocumentManager::FrameOf(const Document& document) const
{
    if (!m_mainFrame) return nullptr;
    for (DocumentFrame* frame : m_mainFrame->Groups()->Frames())
        if (&frame->GetDocument() == &document) return frame;
    return nullptr;
}

Document* DocumentManager::ActiveDocument() const
{
    DocumentFrame* frame = m_mainFrame ? m_mainFrame->Groups()->ActiveFrame() : nullptr;
    return frame ? &frame->GetDocument() : nullptr;
}

std::wstring DocumentManager::DialogFilter() const
{
    // The bar goes only between entries: two templates give "A (*.a)|*.a|B (*.b)|*.b".
    std::wstring filter;
    for (const auto& documentTemplate : m_templates)
        filter += (filter.empty() ? L"" : L"|") + documentTemplate->DialogFilter();
    return filter;
}

Document::SaveAnswer DocumentManager::PromptSave(Document& document)
{
    switch (MessageBox::Show(m_mainFrame, document.SaveQuestion(), L"",
                             MessageBox::YesNoCancel | MessageBox::IconQuestion)) {
    case MessageBox::IdYes: return Document::SaveAnswer::Save;
    case MessageBox::IdNo: return Document::SaveAnswer::Discard;
    // Any answer other than Yes or No counts as Cancel, never as leave to discard.
    default: return Document::SaveAnswer::Cancel;
    }
}

std::optional<std::wstring> DocumentManager::PromptSaveAs(Document& document)
{
    FileDialog dialog(m_mainFrame, wxEmptyString, wxEmptyString, document.Title(), DialogFilter(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    // The empty optional tells a dismissed dialog apart from a chosen path.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    return dialog.ChosenPath();
}

std::vector<std::wstring> DocumentManager::PromptOpen()
{
    FileDialog dialog(m_mainFrame, wxEmptyString, wxEmptyString, wxEmptyString, DialogFilter(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    if (dialog.ShowModal() != wxID_OK) return {};
    return dialog.ChosenPaths();
}

}  // namespace vx::fw
