/*
 * Turns one command event into at most two records: a text with a click-or-key number for the
 * usage log, and an element name for the analytics. Record looks the id up in the ribbon first. An
 * id without a ribbon element takes its name from the frame's bars and reaches the usage log
 * alone; one with an element goes to the usage log and then, if the ribbon or the backstage has a
 * resource for it, to CKMHandler as well.
 */
#include "CVxAVFrameUsageLog.h"

#include <string>

#include "services/CKMHandler.h"
#include "CVxAVFrameBars.h"
#include "CVxAVRibbonBar.h"
#include "CVxException.h"
#include "Utf8.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {


// A command never fails for its log; while the usage log is not there its entries refuse.
template <class Call>
void ToUsageLog(const Call& call)
{
    try {
        call();
    } catch (CVxException*) {
        // No usage log to take the record: the command goes on unrecorded.
    }
}

}  // namespace

void CVxAVFrameUsageLog::Record(const CVxAVRibbonBar& bar, const vx::fw::CommandEvent& event, int lastZoomCommand)
{
    const int id = event.id;
    const bool edit = id == ProgramCommandIds::kPageBox || id == ProgramCommandIds::kZoomBox || id == ProgramCommandIds::kFindBox;
    // A box's own notification carries both a code and a control; with either missing, the command
    // is recorded like the others.
    if (edit && event.notifyCode != 0 && event.control) return;
    const std::vector<vx::ribbon::RibbonElement*> elements = bar.GetElementsByID(static_cast<std::uint32_t>(id));
    const bool fromKeyOrControl =
        event.origin == vx::fw::CommandOrigin::Accelerator || event.origin == vx::fw::CommandOrigin::Control;
    const ASInt32 source = fromKeyOrControl ? 2 : 1;
    if (elements.empty()) {
        // The status bar and the left tab bar name their own commands.
        std::wstring name;
        const CVxAVFrameBars* bars = CVxAVFrameBars::Main();
        if (!bars || !bars->GetCommandName(id, name) || name.empty()) return;
        const std::string text = vx::Utf8::FromWide(name, vx::Utf8Policy::Replace);
        ToUsageLog([&text, source] { VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(text.c_str(), source); });
        return;
    }
    if (id == ProgramCommandIds::kUndo || id == ProgramCommandIds::kRedo) {
        ToUsageLog([source] { VX_ENTRY(gZevaDoriHFT, AVAppSetUsageActionValue_Internal)(source); });
    } else {
        // Several elements can share an id, and the first one gives the text; the find box goes
        // under its fixed label instead.
        const std::string text =
            vx::Utf8::FromWide(id == ProgramCommandIds::kFindBox ? kFindBoxLabel : elements.front()->GetText(), vx::Utf8Policy::Replace);
        ToUsageLog([&text, source] { VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(text.c_str(), source); });
    }
    const CVxAVElementResource* record = bar.FindElementByID(static_cast<std::uint32_t>(id));
    if (!record) record = bar.FindBackstageByID(static_cast<std::uint32_t>(id));
    if (record) CKMHandler::Instance().RecordButtonEvent(record->name, lastZoomCommand);
}
