// The application's small entries: its name, documents by index, the modal-state entry, and the
// cancel procedure long operations poll (Escape, then a question).
#include <gtest/gtest.h>

#include "host/HostApplication.h"
#include "HostCore.h"
#include "ReplacedEntries.h"
#include "Utilities/QzCancelFlag.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// These tests call the application's entries through the host table and check names, document
// lookup, the modal-state error and the cancel procedure. For the cancel procedure the outside
// world is replaced by three globals: PumpEscape reports a pending Escape, Answer replies to the
// question, and gQuestions counts how often it was asked.
bool gEscapePending = false;
ASBool gAnswer = 0;
int gQuestions = 0;

bool PumpEscape()
{
    // Reading and clearing in one step makes one Escape visible to a single poll; otherwise the
    // next poll would ask again.
    return std::exchange(gEscapePending, false);
}

ASBool Answer(ASText)
{
    ++gQuestions;
    return gAnswer;
}

class InterfaceEntries : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.Reset();
        // The question is asked through this slot, so the replacement answers it without opening a
        // window.
        m_replaced.Replace({{gZevaDoriHFT, kZevaDoriSlotCount, AVAlertAskYesNoW_Internal_Slot, reinterpret_cast<HFTEntry>(&Answer)}});
        QzSetEscapePump(&PumpEscape);
    }
    void TearDown() override
    {
        QzSetEscapePump(nullptr);
        // The list holds addresses of a test's local variables, which are gone by now.
        TheHostApplication().documents.RemoveAll();
    }
    HostCore& core = HostCore::Started();

private:
    ReplacedEntries m_replaced;
};

TEST_F(InterfaceEntries, NameDocumentsAndModalState)
{
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetName_Internal)(), core.AtomOf("Velox Zenit"));
    int first = 0, second = 0;
    TheHostApplication().documents.Add(&first);
    TheHostApplication().documents.Add(&second);
    auto byIndex = VX_ENTRY(gZevaDoriHFT, AVAppGetDocByIndex_Internal);
    EXPECT_EQ(byIndex(0), reinterpret_cast<AVDoc>(&first));
    EXPECT_EQ(byIndex(1), reinterpret_cast<AVDoc>(&second));
    // With two documents the valid indexes are 0 and 1, so 2 is the first one past the end; a
    // negative index gives null too.
    EXPECT_EQ(byIndex(2), nullptr);
    EXPECT_EQ(byIndex(-1), nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetNumDocs_Internal)(), 2);
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)());
    try {
        VX_ENTRY(gZevaDoriHFT, AVAppBeginModal_Internal)(nullptr);
        // Reached only if the entry returns instead of raising.
        ADD_FAILURE() << "a null window was taken";
    } catch (CVxException* e) {
        EXPECT_EQ(e->GetErrorCode(), kVxErrBadParameter);
    }
}

TEST_F(InterfaceEntries, TheCancelProcedureAsksOncePerEscape)
{
    void* clientData = nullptr;
    const AVCancelProc cancel = VX_ENTRY(gZevaDoriHFT, AVAppGetCancelProc_Internal)(&clientData);
    ASSERT_NE(cancel, nullptr);
    // The client data handed out is the address of the flag word itself, so the checks below can
    // read the flag directly.
    EXPECT_EQ(clientData, CancelFlagWord());
    EXPECT_FALSE(cancel(clientData));
    EXPECT_EQ(gQuestions, 0);

    gEscapePending = true;
    gAnswer = 0;
    EXPECT_FALSE(cancel(clientData));
    EXPECT_EQ(*CancelFlagWord(), 0) << "going on clears the flag";
    gEscapePending = true;
    gAnswer = 1;
    EXPECT_TRUE(cancel(clientData));
    EXPECT_EQ(*CancelFlagWord(), 1);
    EXPECT_EQ(gQuestions, 2);
    // The flag is shared by the whole program and is still 1 from the last answer.
    SetCancelFlag(0);
}

}  // namespace
