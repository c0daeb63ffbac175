// One step the user sees in the Undo and Redo lists: its name and the actions it is made of,
// oldest first. It owns its actions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CVxAVUndoAction.h"

class CVxAVUndoSection {
public:
    explicit CVxAVUndoSection(std::wstring name) : m_name(std::move(name)) {}
    CVxAVUndoSection(const CVxAVUndoSection&) = delete;
    CVxAVUndoSection& operator=(const CVxAVUndoSection&) = delete;
    virtual ~CVxAVUndoSection();

    const std::wstring& GetName() const { return m_name; }
    void Add(std::unique_ptr<CVxAVUndoAction> action) { m_actions.push_back(std::move(action)); }
    // The newest action, null when there is none.
    const CVxAVUndoAction* Last() const { return m_actions.empty() ? nullptr : m_actions.back().get(); }

    // Every action, newest first; one that fails (0, or a raised error, logged) does not stop the others.
    void Undo();
    // Every action, oldest first, likewise.
    void Redo();

private:
    std::wstring m_name;
    std::vector<std::unique_ptr<CVxAVUndoAction>> m_actions;
};
