// Usage analytics: hands the analytics library ("libVelox_KissMetrics.so" in the program folder)
// an anonymous identity and named events (start-up, first run, once a day, ribbon commands in
// the campaign window, events of plug-ins). Each event goes to the library on a worker thread of
// its own, so the user-interface thread never waits for it; the threads touch no window. While
// "AnalyticsDisabled" is "1" in the machine's settings key nothing at all reaches the library.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "VxTypes.h"

namespace vx::fw {
class WindowTimers;
}

struct KMRibbonBtnEventStruct {
    Atom element;
    char event[32];
};

class CKMHandler {
public:
    static constexpr const char* kLibraryName = "libVelox_KissMetrics.so";
    static constexpr std::uintptr_t kDailyTimerId = 121;
    static constexpr int kDailyPeriodMs = 86400000;
    // How long shutdown waits for event threads before it leaves them the library.
    static constexpr int kShutdownWaitMs = 3000;

    using Property = std::pair<std::wstring, std::wstring>;
    using Clock = std::function<std::time_t()>;

    // The program's own; destroyed at exit, which shuts it down.
    static CKMHandler& Instance();

    CKMHandler();
    ~CKMHandler();
    CKMHandler(const CKMHandler&) = delete;
    CKMHandler& operator=(const CKMHandler&) = delete;

    // Reads the switch; when recording is on, loads the library from the folder, hands it the
    // identity and builds the ribbon tables.
    void Init(const std::string& programFolder);
    bool IsEnabled() const { return m_enabled; }
    // Hands the event to a new worker thread; false when nothing was started. Events with more
    // than two properties are not recorded.
    bool RecordEvent(const std::wstring& name, std::vector<Property> properties = {});
    // The event of a ribbon element's command, inside the campaign window only. The zoom-tool
    // button reports the zoom command last chosen with it.
    void RecordButtonEvent(Atom element, ASInt32 lastZoomCommand = 0);
    // "ZenitFirstRun" on a first run, else "ZenitStarted".
    void RecordStartup();

    void StartDailyTimer();
    void OnTimer(std::uintptr_t id);
    void StopDailyTimer();
    // Stops the timer and waits, bounded, for the event threads; the library goes with the last.
    void Shutdown();

    bool IsFirstRun() const;
    int RunningThreads() const;
    void SetClock(Clock clock) { m_clock = std::move(clock); }

private:
    struct Library;

    static void RecordEventInThread(const Library& library, const std::wstring& name,
                                    const std::vector<Property>& properties);
    static std::wstring GetKMID();
    static std::wstring GetAppVersion();
    void HandOverIdentity();
    void BuildButtonTables();
    bool IsInCampaign() const;
    const char* ButtonEvent(Atom element, ASInt32 lastZoomCommand) const;

    bool m_enabled = true;
    bool m_inCampaign = false;
    std::shared_ptr<Library> m_library;
    std::vector<KMRibbonBtnEventStruct> m_buttons;
    std::vector<KMRibbonBtnEventStruct> m_prefixes;
    std::unique_ptr<vx::fw::WindowTimers> m_dailyTimer;
    Clock m_clock;
};
