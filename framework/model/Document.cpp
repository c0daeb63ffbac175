/*
 * Carries a document through new, open, save and close, and passes changes on to its views. Saves
 * made here meet in DoSave, which settles the target path, runs the save step and only then
 * updates the path, title and recent file. Questions to the user go through callbacks set from
 * outside, and an unset prompt counts as a cancel.
 */
#include "model/Document.h"

#include <algorithm>
#include <filesystem>

#include "model/StandardIds.h"
#include "model/StringFormat.h"
#include "model/WritablePlace.h"
#include "NativePath.h"

namespace vx::fw {

Document::Document()
{
    // The handlers call virtual methods, so a derived document's override takes the command.
    m_commands.On(StandardIds::FileSave, [this](const CommandEvent&) { OnFileSave(); });
    m_commands.On(StandardIds::FileSaveAs, [this](const CommandEvent&) { OnFileSaveAs(); });
}

void Document::SetTitle(std::wstring title)
{
    // A title shows a file name: its byte that is not UTF-8 shows as the desktop shows it.
    m_title = vx::NativePath::Shown(title);
    if (m_titleObserver) m_titleObserver(*this);
}

void Document::SetPathName(const std::wstring& path)
{
    m_pathName = path;
    SetTitle(vx::NativePath::FromPath(vx::NativePath::ToPath(path).filename()));
}

bool Document::OnNewDocument()
{
    DeleteContents();
    SetModified(false);
    return true;
}

bool Document::OnOpenDocument(const std::wstring& path)
{
    // The base only empties the document and clears the flag; reading path is left to an override.
    DeleteContents();
    SetModified(false);
    return true;
}

bool Document::OnSaveDocument(const std::wstring& path)
{
    SetModified(false);
    return true;
}

bool Document::SaveModified()
{
    if (!IsModified()) return true;
    // Without a prompt nobody can be asked: keep the document rather than lose changes.
    SaveAnswer answer = m_savePrompt ? m_savePrompt(*this) : SaveAnswer::Cancel;
    if (answer == SaveAnswer::Cancel) return false;
    if (answer == SaveAnswer::Discard) return true;
    // Save permits closing only if it succeeds, so cancelling the Save As prompt also answers
    // false.
    return DoFileSave();
}

std::wstring Document::SaveQuestion() const
{
    return StringFormat::Format(L"Save changes to %s?", m_title.c_str());
}

bool Document::DoSave(const std::wstring& path)
{
    return DoSave(path, [this](const std::wstring& target) { return OnSaveDocument(target); });
}

bool Document::DoSave(const std::wstring& path, const SaveStep& save)
{
    std::wstring target = path;
    if (target.empty()) {
        std::optional<std::wstring> chosen = m_saveAsPrompt ? m_saveAsPrompt(*this) : std::nullopt;
        if (!chosen || chosen->empty()) return false;
        target = *chosen;
    }
    if (!save(target)) return false;
    // SetPathName also resets the title, so saving to the same path leaves a title set separately
    // as it is.
    if (target != m_pathName) SetPathName(target);
    // Tests the argument, not target: only a path chosen in the prompt is reported.
    if (path.empty() && m_recentFile) m_recentFile(target);
    return true;
}

bool Document::DoFileSave()
{
    const bool inPlace = m_pathName.empty() || WritablePlace::CanReplace(m_pathName);
    if (!inPlace) CannotSaveInPlace();
    // The empty path makes DoSave prompt, which gives a file that cannot be replaced a new place.
    return DoSave(inPlace ? m_pathName : std::wstring());
}

void Document::AddView(DocumentViewLink* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void Document::RemoveView(DocumentViewLink* view) { std::erase(m_views, view); }

void Document::UpdateAllViews(DocumentViewLink* sender, long hint)
{
    // The copy lets a view add or remove views during its update. One removed meanwhile is still
    // called, so it has to live until the loop ends.
    const std::vector<DocumentViewLink*> snapshot = m_views;
    for (DocumentViewLink* view : snapshot)
        if (view != sender) view->OnDocumentUpdate(sender, hint);
}

}  // namespace vx::fw
