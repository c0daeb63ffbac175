// A document's undo history: an undo stack and a redo stack of named sections, the open section
// (the top of the undo stack) receiving new actions. The ribbon's Undo and Redo buttons show the
// section names; a save of the document empties both stacks, a copy save (automatic recovery) keeps
// them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CVxAVUndoSection.h"
#include "Utilities/QzCaller.h"
#include "tables/ViewerRecords.h"

namespace vx::ribbon {
class RibbonUndoButton;
}

class CVxAVUndoManager {
public:
    // The ribbon's Undo (StandardIds::EditUndo) or Redo (EditRedo) button, null when the ribbon has none.
    using ButtonFinder = std::function<vx::ribbon::RibbonUndoButton*(int commandId)>;
    // The main window puts its ribbon's buttons here; until then the lists are left out.
    static void SetButtonFinder(ButtonFinder finder);

    CVxAVUndoManager() = default;
    CVxAVUndoManager(const CVxAVUndoManager&) = delete;
    CVxAVUndoManager& operator=(const CVxAVUndoManager&) = delete;
    virtual ~CVxAVUndoManager();

    // Opens a new section on the undo stack; the redo stack is dropped. Returns 1.
    int BeginSection(const std::wstring& name);
    // Takes the open section's actions back and drops it; 0 without an open section.
    int CancelSection();
    // As many sections as the user chose in the button's list (one for a plain click), newest
    // first, onto the redo stack; the front document's view is redrawn. Returns 1.
    int Undo();
    // The mirror image of Undo.
    int Redo();
    // The same for a number of sections the caller chose (at least one).
    int Undo(int sections);
    int Redo(int sections);
    // Drops both stacks.
    void Clear();
    // Fills the buttons' lists from the stacks, oldest first.
    void RefreshLists();
    int GetUndoCount() const { return static_cast<int>(m_undo.size()); }
    int GetRedoCount() const { return static_cast<int>(m_redo.size()); }
    // The section names, oldest first.
    std::vector<std::wstring> GetUndoNames() const { return NamesOf(m_undo); }

    // No section receives actions until the next BeginSection.
    void CloseSection() { m_open = nullptr; }
    // Adds the action make() creates to the open section: 1, or 0 (nothing made) without one.
    template <class Make>
    int Add(Make&& make)
    {
        if (!m_open) return 0;
        m_open->Add(make());
        return 1;
    }
    // The open section's last action: its client data, and its id (0 without either).
    void* GetSectionData() const;
    int64_t GetLastActionID() const;

    // A document registers these once for both its managers, with its handle as client data; they
    // act on its current manager. The history goes only once a save went through: a save that
    // fails leaves the document as it was.
    static void DocWillSave(PDDoc pdDoc, void* saveRecord, void* doc);
    static void DocDidSave(PDDoc pdDoc, ASErrorCode error, void* doc);
    static void FrontDocDidChange(AVDoc front, void* doc);

private:
    using Stack = std::vector<std::unique_ptr<CVxAVUndoSection>>;

    static std::vector<std::wstring> NamesOf(const Stack& stack);
    static vx::ribbon::RibbonUndoButton* Button(int commandId);
    static void RefreshList(int commandId, const Stack& stack);
    // What the user chose in the button's list; 1 without a choice or a button.
    static int ChosenSections(int buttonId);
    // Moves a number of sections from one stack to the other, running step on each.
    // A failing redraw afterwards is logged as `function` (Undo or Redo), with the caller's line.
    int Move(Stack& from, Stack& to, int sections, const wchar_t* logFormat, void (CVxAVUndoSection::*step)(),
             QzCaller caller);
    // The document's current manager, when the core document is the document's.
    static CVxAVUndoManager* CurrentOf(void* doc, PDDoc pdDoc);

    bool m_clearAfterSave = false;
    Stack m_undo;
    Stack m_redo;
    CVxAVUndoSection* m_open = nullptr;
};
