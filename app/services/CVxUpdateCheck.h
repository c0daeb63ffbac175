// The program's checks for updates: the automatic one of start-up, on the schedule the user
// chose, and the one the user asks for. One check runs at a time; its offer, unless the user
// skipped its version, is shown when the reply arrives. The check the user asks for, also one
// asked for while the automatic one runs, shows its progress and says when it cannot reach the
// service or finds nothing to offer.
#pragma once

#include <ctime>
#include <memory>

#include <wx/window.h>

#include "UpdateServiceOptions.h"
#include "VxTypes.h"

class CVxUpdateManager;

class CVxUpdateCheck {
public:
    static constexpr std::time_t kDay = 86400;
    static constexpr std::time_t kWeek = 604800;
    static constexpr std::time_t kThirtyDays = 2592000;

    // Not on a first run, not with the "never" interval, not before the stored next time; the
    // next time is stored before the check starts. True when a check started.
    static bool CheckOnSchedule(wxWindow* parent, std::time_t now);
    // With the progress window; true when a check started. A check already under way is taken
    // over: it shows its progress and tells its result.
    static bool CheckNow(wxWindow* parent);
    static bool IsRunning();
    // Ends a check still running (at exit).
    static void Stop();

    // The service the checks use; the one the settings name unless set.
    static void UseService(const UpdateServiceOptions& options);

private:
    static bool Start(bool manual, wxWindow* parent);
    static void Finish(bool replyRead);
    static void TellFailure(ASInt32 stringId);
    static void TellNoUpdate();
    // False when the user skipped the offered version, so nothing was shown.
    static bool ShowOffer(const CVxUpdateManager& manager, wxWindow* parent);
};
