/*
 * Runs the actions of one step backwards for Undo and forwards for Redo, each action under its own
 * guard.
 */
#include "CVxAVUndoSection.h"

#include "Utilities/QzGuard.h"

namespace {

constexpr const char* kSource = "CVxAVUndoManager";

}  // namespace

// Newest first, as they were recorded the other way round.
CVxAVUndoSection::~CVxAVUndoSection()
{
    while (!m_actions.empty()) m_actions.pop_back();
}

void CVxAVUndoSection::Undo()
{
    // A later action may rest on what an earlier one did, such as an index.
    for (auto action = m_actions.rbegin(); action != m_actions.rend(); ++action)
        QZ_LOG_AND_GO_ON(kSource, "CVxAVUndoSection::Undo", [&] { (*action)->Undo(); });
}

void CVxAVUndoSection::Redo()
{
    for (const auto& action : m_actions) QZ_LOG_AND_GO_ON(kSource, "CVxAVUndoSection::Redo", [&] { action->Redo(); });
}
