/*
 * Sends named usage events to an analytics library loaded at run time. Init decides whether
 * recording is on, loads the library, passes it the identity and fills the button tables; until it
 * has succeeded, RecordEvent starts nothing. Button, start-up and daily events all go through
 * RecordEvent, which gives each a detached thread holding its own share of the library. Shutdown
 * stops the timer, waits a limited time for those threads and drops the handler's share.
 */
#include "CKMHandler.h"
#include "Utf8.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "host/AppLanguage.h"
#include "host/HostApplication.h"
#include "KMButtonEventNames.h"
#include "host/ProgramFileVersion.h"
#include "Registry/CQzRegKey.h"
#include "Utilities/QzGuard.h"
#include "Hashing/QzMachineIdentity.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"
#include "VxGuard.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/WindowTimers.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CKMHandler";
constexpr int kShutdownPollMs = 60;
constexpr size_t kMostProperties = 2;

using TextProc = void (*)(const wchar_t*);
using RecordEventProc = void (*)(const wchar_t* name, int32_t pairs, ...);

// Daylight saving as the system decides for that date.
std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second)
{
    std::tm time{};
    // std::tm counts years from 1900 and months from 0, so 2013, 10, 8 becomes 113, 9, 8.
    time.tm_year = year - 1900, time.tm_mon = month - 1, time.tm_mday = day;
    time.tm_hour = hour, time.tm_min = minute, time.tm_sec = second;
    time.tm_isdst = -1;
    return std::mktime(&time);
}

}  // namespace

// The loaded library, shared with the event threads: it is freed when the last one lets it go.
struct CKMHandler::Library {
    void* handle = nullptr;
    // Counts events started but not finished. It is atomic because the user-interface thread
    // raises it and the workers lower it.
    std::atomic<int> running = 0;

    ~Library()
    {
        if (handle) dlclose(handle);
    }
    template <class Proc>
    Proc Find(const char* name) const
    {
        return reinterpret_cast<Proc>(dlsym(handle, name));
    }
    void Call(const char* procedure, const std::wstring& text) const
    {
        // A procedure the library does not export is skipped without a message.
        if (const TextProc proc = Find<TextProc>(procedure)) proc(text.c_str());
    }
};

CKMHandler& CKMHandler::Instance()
{
    static CKMHandler handler;
    return handler;
}

// The clock is read only in Init, for the campaign window, so a replacement has to be set before
// Init to have an effect.
CKMHandler::CKMHandler() : m_clock([] { return std::time(nullptr); }) {}

CKMHandler::~CKMHandler() { Shutdown(); }

void CKMHandler::Init(const std::string& programFolder)
{
    CQzRegKey machine;
    std::wstring disabled;
    // Recording stays on when the key cannot be opened or the value is absent; only the exact text
    // "1" turns it off.
    if (machine.Open(HKEY_LOCAL_MACHINE, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead) &&
        machine.GetString(L"AnalyticsDisabled", disabled) && disabled == L"1")
        m_enabled = false;
    if (!m_enabled) return;
    auto library = std::make_shared<Library>();
    library->handle = dlopen((programFolder + "/" + kLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    // Without the library, m_library stays empty and RecordEvent returns false, while IsEnabled
    // still says true.
    if (!library->handle) return;
    // Stored before the guarded block, because HandOverIdentity calls through m_library.
    m_library = std::move(library);
    QZ_LOG_AND_GO_ON(kSource, "CKMHandler::Init", [this] {
        HandOverIdentity();
        BuildButtonTables();
        const std::time_t now = m_clock();
        // Decided once per run: a program left open across either date keeps its first answer. The
        // start second belongs to the window, the end second does not.
        m_inCampaign = LocalTime(2013, 10, 8, 0, 0, 0) <= now && now < LocalTime(2013, 12, 7, 23, 59, 59);
    });
}

void CKMHandler::HandOverIdentity()
{
    std::wstring userId = GetKMID(), alias;
    // Three cases. Without a stored KMID the machine's id is the user id. With one on a first run,
    // the KMID is the user id and the machine's id goes along as alias. With one on later runs, no
    // alias is sent.
    if (userId.empty())
        GetMachineUserId(userId);
    else if (IsFirstRun())
        GetMachineUserId(alias);
    m_library->Call("SetUserID", userId);
    if (!alias.empty()) m_library->Call("SetAlias", alias);
    m_library->Call("SetVersion", GetAppVersion());
    m_library->Call("SetInstallSource", QzReadInstallSource());
    m_library->Call("SetLanguage", UpperCaseAppLanguage());
}

void CKMHandler::BuildButtonTables()
{
    // The order of the source table is kept, as ButtonEvent finds the zoom events by their
    // position after the zoom tool and takes the first prefix that fits.
    for (const KMButtonEventName& name : KMButtonEventNames()) {
        KMRibbonBtnEventStruct entry{VX_ENTRY(gCoreHFT, Core_AtomFromString)(name.element), {}};
        // The entry starts zeroed and at most 31 of its 32 bytes are written, so a longer name is
        // cut but still ends in NUL.
        std::strncpy(entry.event, name.event, sizeof entry.event - 1);
        (name.prefix ? m_prefixes : m_buttons).push_back(entry);
    }
}

bool CKMHandler::RecordEvent(const std::wstring& name, std::vector<Property> properties)
{
    if (!m_enabled || !m_library) return false;
    std::shared_ptr<Library> library = m_library;
    // Raised before the thread exists, so that Shutdown cannot see zero while an event is about to
    // start.
    ++library->running;
    try {
        // Everything is captured by value, since the thread may outlive both the caller's strings
        // and this handler. The shared pointer keeps the library loaded until the thread is done.
        std::thread([library, name, properties = std::move(properties)] {
            RecordEventInThread(*library, name, properties);
            // Always reached, because RecordEventInThread lets no exception out.
            --library->running;
        }).detach();
    } catch (...) {
        // No thread took over the count, so it is undone here; otherwise Shutdown would wait its
        // full time.
        --library->running;
        vx::LogHandledException(kSource, "CKMHandler::RecordEvent", __LINE__);
        return false;
    }
    // True means only that a thread was started. An empty name or too many properties is rejected
    // later, on that thread.
    return true;
}

void CKMHandler::RecordEventInThread(const Library& library, const std::wstring& name,
                                     const std::vector<Property>& properties)
{
    // An exception leaving a thread function would end the whole program, so all are caught here.
    try {
        const RecordEventProc record = library.Find<RecordEventProc>("RecordEvent");
        if (name.empty() || !record || properties.size() > kMostProperties) return;
        // The number tells the variadic procedure how many key and value pairs follow, so it must
        // match the arguments. Two properties are passed in reverse: {a, b} is sent as b, then a.
        if (properties.empty())
            record(name.c_str(), 0);
        else if (properties.size() == 1)
            record(name.c_str(), 1, properties[0].first.c_str(), properties[0].second.c_str());
        else
            record(name.c_str(), 2, properties[1].first.c_str(), properties[1].second.c_str(),
                   properties[0].first.c_str(), properties[0].second.c_str());
    } catch (...) {
        vx::LogHandledException(kSource, "CKMHandler::RecordEventInThread", __LINE__);
    }
}

const char* CKMHandler::ButtonEvent(Atom element, ASInt32 lastZoomCommand) const
{
    // An exact match wins over the prefixes, which are tried only when no button entry has this
    // element.
    const auto button = std::find_if(m_buttons.begin(), m_buttons.end(),
                                     [element](const KMRibbonBtnEventStruct& entry) { return entry.element == element; });
    if (button != m_buttons.end()) {
        // An empty event text marks the entry whose event depends on the last zoom command.
        if (*button->event) return button->event;
        // The zoom tool: the zoom-in entry follows it, the zoom-out entry after that.
        const auto zoom = button + (lastZoomCommand == ProgramCommandIds::kZoomOut ? 2 : 1);
        return zoom < m_buttons.end() ? zoom->event : nullptr;
    }
    const char* name = VX_ENTRY(gCoreHFT, Core_AtomToString)(element);
    if (!name) return nullptr;
    // The first prefix that fits wins. If "AB" stands before "ABC", an element "ABCD" gets the
    // event of "AB", so longer prefixes have to come first.
    for (const KMRibbonBtnEventStruct& prefix : m_prefixes) {
        const char* start = VX_ENTRY(gCoreHFT, Core_AtomToString)(prefix.element);
        if (start && std::strncmp(name, start, std::strlen(start)) == 0) return prefix.event;
    }
    return nullptr;
}

void CKMHandler::RecordButtonEvent(Atom element, ASInt32 lastZoomCommand)
{
    // False until Init has run to its end, so earlier clicks are ignored.
    if (!m_inCampaign) return;
    QZ_LOG_AND_GO_ON(kSource, "CKMHandler::RecordButtonEvent", [&] {
        if (const char* event = ButtonEvent(element, lastZoomCommand)) RecordEvent(vx::Utf8::ToWide(event, vx::Utf8Policy::Replace));
    });
}

void CKMHandler::RecordStartup()
{
    RecordEvent(IsFirstRun() ? L"ZenitFirstRun" : L"ZenitStarted");
}

void CKMHandler::StartDailyTimer()
{
    if (!m_enabled) return;
    // Starting again replaces the former timer, so there is never more than one.
    m_dailyTimer = std::make_unique<vx::fw::WindowTimers>([this](std::uintptr_t id) { OnTimer(id); });
    m_dailyTimer->Set(kDailyTimerId, kDailyPeriodMs);
}

void CKMHandler::OnTimer(std::uintptr_t id)
{
    if (m_enabled && id == kDailyTimerId) RecordEvent(L"ZenitRunning");
}

void CKMHandler::StopDailyTimer()
{
    m_dailyTimer.reset();
}

void CKMHandler::Shutdown()
{
    // Stopped first, so that the timer adds no new event during the wait. A second call, such as
    // the destructor's, finds no library and returns.
    StopDailyTimer();
    if (!m_library) return;
    // At most 50 sleeps of 60 ms, which make up the 3000 ms limit; it ends early once the count is
    // zero.
    for (int waited = 0; m_library->running > 0 && waited < kShutdownWaitMs; waited += kShutdownPollMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(kShutdownPollMs));
    // Gives up only this handler's share. If a thread is still running after the wait, the library
    // is closed when that thread releases its own.
    m_library.reset();
    m_buttons.clear();
    m_prefixes.clear();
}

int CKMHandler::RunningThreads() const
{
    return m_library ? m_library->running.load() : 0;
}

std::wstring CKMHandler::GetKMID()
{
    std::wstring id;
    QZ_LOG_AND_GO_ON(kSource, "CKMHandler::GetKMID", [&id] {
        CQzRegKey key;
        // The user's key is tried only when the machine's cannot be opened. A machine key that
        // opens without a KMID value does not lead on to the user's.
        if (key.Open(HKEY_LOCAL_MACHINE, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead) ||
            key.Open(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead))
            key.GetString(L"KMID", id);
    });
    return id;
}

std::wstring CKMHandler::GetAppVersion()
{
    return ProgramFileVersion::Get().Text();
}

bool CKMHandler::IsFirstRun() const
{
    bool firstRun = false;
    QZ_LOG_AND_GO_ON(kSource, "CKMHandler::IsFirstRun", [&firstRun] {
        Cab cab = TheHostApplication().preferences.GetCab("kPreferences");
        // The default of -1 makes a missing setting count as not a first run; only a stored 1
        // does.
        firstRun = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, "kFirstRun", -1) == 1;
    });
    return firstRun;
}
