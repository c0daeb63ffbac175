/*
 * Keeps the undo history as two stacks of sections, newest at the back. BeginSection opens a
 * section for Add to fill; Undo and Redo close it, then carry whole sections from one stack to the
 * other, running each. A save works in two steps: DocWillSave marks the current manager and
 * DocDidSave clears it if the save succeeded. The ribbon lists are copies of the stacks' names, so
 * they need a refresh after a change that does not update them itself.
 */
#include "CVxAVUndoManager.h"

#include <algorithm>
#include <utility>

#include "CVxAVDoc.h"
#include "GUI/QzHostServices.h"
#include "ribbon/model/RibbonUndoButton.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/StandardIds.h"
#include "model/StringFormat.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVUndoManager";
// The usage log's codes, and the length its texts are cut to.
constexpr int kLogSectionBegun = 18;
constexpr int kLogSectionMoved = 0;
constexpr size_t kLogTextLength = 127;

CVxAVUndoManager::ButtonFinder& Finder()
{
    // Created on first use, so it can be set at any time during startup. While it is empty, Button
    // gives null and callers skip the ribbon.
    static CVxAVUndoManager::ButtonFinder finder;
    return finder;
}

// Newest first, as a stack gives them up.
template <class Stack>
void Drop(Stack& stack)
{
    while (!stack.empty()) stack.pop_back();
}

void Log(const std::wstring& text, int code)
{
    QzLogUsageAction(text.substr(0, kLogTextLength), code);
}

}  // namespace

void CVxAVUndoManager::SetButtonFinder(ButtonFinder finder)
{
    Finder() = std::move(finder);
}

CVxAVUndoManager::~CVxAVUndoManager()
{
    // Deletes the sections newest first; a vector's own destruction promises no order.
    Clear();
}

int CVxAVUndoManager::BeginSection(const std::wstring& name)
{
    m_undo.push_back(std::make_unique<CVxAVUndoSection>(name));
    // Not an owner. The pointer stays valid when the vector grows, because the vector moves the
    // unique_ptrs and not the sections.
    m_open = m_undo.back().get();
    if (vx::ribbon::RibbonUndoButton* button = Button(vx::fw::StandardIds::EditUndo)) button->AddUndoAction(name);
    Log(name, kLogSectionBegun);
    // Sections undone earlier cannot be replayed on top of a new change.
    Drop(m_redo);
    return 1;
}

int CVxAVUndoManager::CancelSection()
{
    if (!m_open) return 0;
    // An open section is at the top of the undo stack, since whatever moves or drops the top also
    // resets m_open. It leaves the stack before its actions are undone, so an Add made meanwhile
    // is refused.
    std::unique_ptr<CVxAVUndoSection> section = std::move(m_undo.back());
    m_undo.pop_back();
    m_open = nullptr;
    section->Undo();
    return 1;
}

int CVxAVUndoManager::Undo()
{
    return Undo(ChosenSections(vx::fw::StandardIds::EditUndo));
}

int CVxAVUndoManager::Redo()
{
    return Redo(ChosenSections(vx::fw::StandardIds::EditRedo));
}

int CVxAVUndoManager::Undo(int sections)
{
    return Move(m_undo, m_redo, sections, L"Undo %s", &CVxAVUndoSection::Undo, "CVxAVUndoManager::Undo");
}

int CVxAVUndoManager::Redo(int sections)
{
    return Move(m_redo, m_undo, sections, L"Redo %s", &CVxAVUndoSection::Redo, "CVxAVUndoManager::Redo");
}

int CVxAVUndoManager::ChosenSections(int buttonId)
{
    vx::ribbon::RibbonUndoButton* button = Button(buttonId);
    return button ? std::max(button->GetActionNumber(), 1) : 1;
}

int CVxAVUndoManager::Move(Stack& from, Stack& to, int sections, const wchar_t* logFormat,
                           void (CVxAVUndoSection::*step)(), QzCaller caller)
{
    // The open section may be about to change stacks, and it must not receive actions there.
    m_open = nullptr;
    // Asking for 5 with 3 on the stack moves 3; asking for 0 moves 1.
    for (int n = std::max(sections, 1); n > 0 && !from.empty(); --n) {
        // The section changes stacks before its step runs, so it stays owned by one of them
        // throughout.
        to.push_back(std::move(from.back()));
        from.pop_back();
        CVxAVUndoSection& section = *to.back();
        (section.*step)();
        Log(vx::fw::StringFormat::Format(logFormat, section.GetName().c_str()), kLogSectionMoved);
    }
    RefreshLists();
    QzLogAndGoOn(kSource, caller.function, caller.line, [] {
        const AVDoc front = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
        if (front) VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(front));
    });
    return 1;
}

void CVxAVUndoManager::Clear()
{
    m_open = nullptr;
    Drop(m_undo);
    Drop(m_redo);
}

void CVxAVUndoManager::RefreshLists()
{
    RefreshList(vx::fw::StandardIds::EditUndo, m_undo);
    RefreshList(vx::fw::StandardIds::EditRedo, m_redo);
}

void CVxAVUndoManager::RefreshList(int commandId, const Stack& stack)
{
    // Guarded for each button separately, so a failure in the Undo list does not keep the Redo
    // list from being filled.
    QZ_LOG_AND_GO_ON(kSource, "CVxAVUndoManager::RefreshLists", [&] {
        vx::ribbon::RibbonUndoButton* button = Button(commandId);
        if (!button) return;
        button->CleanUpUndoList();
        for (const auto& section : stack) button->AddUndoAction(section->GetName());
    });
}

vx::ribbon::RibbonUndoButton* CVxAVUndoManager::Button(int commandId)
{
    return Finder() ? Finder()(commandId) : nullptr;
}

std::vector<std::wstring> CVxAVUndoManager::NamesOf(const Stack& stack)
{
    std::vector<std::wstring> names;
    for (const auto& section : stack) names.push_back(section->GetName());
    return names;
}

void* CVxAVUndoManager::GetSectionData() const
{
    const CVxAVUndoAction* last = m_open ? m_open->Last() : nullptr;
    return last ? last->GetClientData() : nullptr;
}

int64_t CVxAVUndoManager::GetLastActionID() const
{
    const CVxAVUndoAction* last = m_open ? m_open->Last() : nullptr;
    // 0 means no last action in an open section; an action added without an id gives its tag, -1.
    return last ? last->GetTag() : 0;
}

CVxAVUndoManager* CVxAVUndoManager::CurrentOf(void* doc, PDDoc pdDoc)
{
    CVxAVDoc* document = CVxAVDoc::FromHandle(static_cast<AVDoc>(doc));
    // A document can be told of another document's save; the comparison keeps that save away from
    // this history.
    return document->GetPDDoc() == pdDoc ? document->GetCurrentUndoManager() : nullptr;
}

void CVxAVUndoManager::DocWillSave(PDDoc pdDoc, void* saveRecord, void* doc)
{
    CVxAVUndoManager* current = CurrentOf(doc, pdDoc);
    const auto* record = static_cast<const PDDocSaveRecord*>(saveRecord);
    // A copy (the automatic recovery's) leaves the history as it is.
    if (current && record && !(record->flags & kPDSaveCopy)) current->m_clearAfterSave = true;
}

void CVxAVUndoManager::DocDidSave(PDDoc pdDoc, ASErrorCode error, void* doc)
{
    CVxAVUndoManager* current = CurrentOf(doc, pdDoc);
    if (!current || !current->m_clearAfterSave) return;
    // Reset after a failed save as well, or a later copy save would find the old mark and clear
    // the history.
    current->m_clearAfterSave = false;
    if (error == 0) current->Clear();
}

void CVxAVUndoManager::FrontDocDidChange(AVDoc front, void* doc)
{
    CVxAVUndoManager* current = front ? CVxAVDoc::FromHandle(front)->GetCurrentUndoManager() : nullptr;
    if (!current) return;
    // Several documents may get this call for one change; only the one now in front refills the
    // ribbon.
    if (front == static_cast<AVDoc>(doc)) current->RefreshLists();
    current->CloseSection();
}
