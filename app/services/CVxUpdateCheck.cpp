/*
 * Runs one update check at a time and turns its result into an offer dialog or a message. Start
 * puts the check into the slot behind Current; when the manager reports back, its callback queues
 * Finish on the event loop, which empties the slot before showing anything. The manual flag
 * decides whether a failure or an empty result is told to the user. CheckOnSchedule passes the
 * conditions kept in the preferences before it calls Start, while CheckNow goes there directly.
 */
#include "CVxUpdateCheck.h"

#include <cstdint>
#include <optional>

#include <wx/app.h>
#include <wx/weakref.h>

#include "CVxUpdateDlg.h"
#include "CVxUpdateManager.h"
#include "GUI/QzHostServices.h"
#include "host/HostApplication.h"
#include "host/ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr ASInt32 kFirstRun = 1;

// The parent is held weakly because it may be closed while the reply is awaited; it then reads as
// null, and the offer opens without a parent.
struct RunningCheck {
    std::unique_ptr<CVxUpdateManager> manager;
    wxWeakRef<wxWindow> parent;
    bool manual = false;
};

std::unique_ptr<RunningCheck>& Current()
{
    static std::unique_ptr<RunningCheck> check;
    return check;
}

std::optional<UpdateServiceOptions>& ChosenService()
{
    static std::optional<UpdateServiceOptions> service;
    return service;
}

// With interval 1 and a current time of 1000000, the next check is due at 1604800. An unknown
// interval adds 0, so the stored time is already reached at the next start.
std::time_t IntervalLength(ASInt32 interval)
{
    switch (interval) {
    case 0: return CVxUpdateCheck::kDay;
    case 1: return CVxUpdateCheck::kWeek;
    case 2: return CVxUpdateCheck::kThirtyDays;
    default: return 0;
    }
}

}  // namespace

bool CVxUpdateCheck::CheckOnSchedule(wxWindow* parent, std::time_t now)
{
    bool due = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::CheckForUpdates", [&] {
        Cab cab = TheHostApplication().preferences.GetCab("kPreferences");
        auto getInt = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt);
        // The default of -1 makes a missing entry count as a later run, not as the first.
        if (getInt(cab, "kFirstRun", -1) == kFirstRun) return;
        const ASInt32 interval = getInt(cab, "kPrefUpdateCheckingInterval", CVxUpdateManager::kNeverInterval);
        if (interval == CVxUpdateManager::kNeverInterval) return;
        if (now < static_cast<std::time_t>(getInt(cab, "kPrefUpdateNextCheckControl", 0))) return;
        // Stored before the check, so a check that fails or is declined still moves the schedule on.
        const auto next = static_cast<uint32_t>(now + IntervalLength(interval));
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, "kPrefUpdateNextCheckControl", static_cast<ASInt32>(next));
        // Set last, so a failure to read or store the schedule leaves it false and no check
        // starts.
        due = true;
    });
    return due && Start(false, parent);
}

bool CVxUpdateCheck::CheckNow(wxWindow* parent)
{
    return Start(true, parent);
}

bool CVxUpdateCheck::IsRunning()
{
    return Current() != nullptr;
}

void CVxUpdateCheck::Stop()
{
    Current().reset();
}

void CVxUpdateCheck::UseService(const UpdateServiceOptions& options)
{
    ChosenService() = options;
}

bool CVxUpdateCheck::Start(bool manual, wxWindow* parent)
{
    if (IsRunning()) {
        if (!manual) return false;
        // Asked for while another check waits for its reply: that check becomes the one asked
        // for, with its progress and what it finds.
        RunningCheck& running = *Current();
        // Finish reads this flag only when the reply is in, so setting it now is enough to have
        // the running check report its outcome.
        running.manual = true;
        running.parent = parent;
        running.manager->ShowProgress(parent);
        return true;
    }
    auto check = std::make_unique<RunningCheck>();
    check->manager =
        std::make_unique<CVxUpdateManager>(ChosenService() ? *ChosenService() : UpdateServiceOptions::FromSettings());
    check->parent = parent;
    check->manual = manual;
    // The plain pointer outlives the move of check into Current and lets the callback recognise
    // its own check.
    CVxUpdateManager* manager = check->manager.get();
    if (!manager->GetVersionNumbers()) {
        if (manual) TellFailure(ProgramStringIds::kUpdateVersionUnknown);
        return false;
    }
    // In place before the check begins, because the queued call looks for it there.
    Current() = std::move(check);
    const bool started = manager->CheckForUpdates(manual, parent, [manager](bool replyRead) {
        // The offer is shown once the manager's own work is over.
        wxTheApp->CallAfter([manager, replyRead] {
            // Stop may have emptied the slot before this queued call runs, or another check may
            // hold it; the result is then dropped. The pointer is only compared, so a destroyed
            // manager is not touched.
            if (Current() && Current()->manager.get() == manager) Finish(replyRead);
        });
    });
    if (!started) {
        Current().reset();
        if (manual) TellFailure(ProgramStringIds::kUpdateServiceUnreachable);
    }
    return started;
}

void CVxUpdateCheck::Finish(bool replyRead)
{
    // With the slot emptied, IsRunning is false while the dialog is open and a new check can
    // start. The manager itself lives until this method returns.
    const std::unique_ptr<RunningCheck> check = std::move(Current());
    bool offered = false;
    if (replyRead && check->manager->HasOffer())
        QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::CheckForUpdates",
                   [&] { offered = ShowOffer(*check->manager, check->parent); });
    // Asked for, a check that ends without an offer says why, unless the user stopped it.
    if (!check->manual || offered || check->manager->WasCancelled()) return;
    if (!replyRead) {
        TellFailure(ProgramStringIds::kUpdateServiceUnreachable);
        return;
    }
    // A check the user asked for also ends here when its offer was skipped, since ShowOffer then
    // returns false.
    TellNoUpdate();
}

void CVxUpdateCheck::TellFailure(ASInt32 stringId)
{
    ProgramModuleScope scope;
    QzAlertNote(vx::fw::ModuleState::String(stringId));
}

void CVxUpdateCheck::TellNoUpdate()
{
    ProgramModuleScope scope;
    // params takes what Get returns from these two objects, so both must live until the alert has
    // closed.
    const CCT2ASText title(vx::fw::ModuleState::String(ProgramStringIds::kUpdateCheckTitle).c_str());
    const CCT2ASText message(vx::fw::ModuleState::String(ProgramStringIds::kNoUpdateAvailable).c_str());
    AVAlertParams params;
    params.title = title.Get();
    params.iconType = kAVAlertIconInformation;
    params.message = message.Get();
    params.buttonSet = kAVAlertButtonsOk;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::CheckForUpdates",
               [&params] { VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params); });
}

bool CVxUpdateCheck::ShowOffer(const CVxUpdateManager& manager, wxWindow* parent)
{
    CVxUpdateDlg dialog(parent);
    std::wstring text;
    if (manager.GetUpdateURL(text)) dialog.SetUpdateURL(text);
    if (manager.GetUpgradeURL(text)) dialog.SetUpgradeURL(text);
    if (manager.GetUpdateDetails(text)) dialog.SetUpdateDetails(text);
    if (manager.GetUpgradeDetails(text)) dialog.SetUpgradeDetails(text);
    if (manager.GetUpdateVersion(text)) dialog.SetUpdateVersion(text);
    if (manager.GetUpgradeVersion(text)) dialog.SetUpgradeVersion(text);
    // Must follow the version setters, because it compares those versions with the skipped ones.
    if (dialog.IsUpdateSkipped()) return false;
    dialog.DoModal();
    return true;
}
