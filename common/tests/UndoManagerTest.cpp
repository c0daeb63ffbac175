/*
 * Checks ownership in the undo manager: destroying it deletes its entries and their actions, last
 * pushed first, while added references stay with the caller. Actions that record their id on
 * destruction make the order visible.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Undo/CQzUndoAction.h"
#include "Undo/CQzUndoManager.h"

namespace {

class RecordingAction : public CQzUndoAction {
public:
    RecordingAction(int id, std::vector<int>& deleted) : m_id(id), m_deleted(deleted) {}
    ~RecordingAction() override { m_deleted.push_back(m_id); }

private:
    int m_id;
    std::vector<int>& m_deleted;
};

TEST(CQzUndoManager, DeletesActionsInPopOrderAndLeavesReferencesAlone)
{
    // Must outlive the manager, whose destruction makes the actions write into it.
    std::vector<int> deleted;
    int referenced = 5;
    {
        CQzUndoManager manager;
        auto* entry = new CQzUndoEntry;
        for (int id : {1, 2, 3}) entry->actions.Push(new RecordingAction(id, deleted));
        entry->references.Add(&referenced);
        manager.AddEntry(entry);
        manager.AddEntry(new CQzUndoEntry);
        EXPECT_EQ(manager.GetCount(), 2);
    }
    EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(referenced, 5);
}

TEST(CQzUndoManager, TheGlobalManagerStartsEmpty) { EXPECT_EQ(QzUndoManager().GetCount(), 0); }

}  // namespace
