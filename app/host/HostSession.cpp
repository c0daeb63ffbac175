/*
 * Drives the core's life within the host. Start loads the library, binds it, checks its tables,
 * then installs and publishes the host entries; Stop goes back through Terminate and UnloadCore.
 * The m_running flag makes Terminate act once for each successful Start, so calling Stop again
 * does no harm.
 */
#include "HostSession.h"

#include <array>

#include "CoreBinding.h"
#include "HostEntryInstall.h"
#include "HostTables.h"
#include "VxGuard.h"
#include "tables/CoreTable.h"

namespace {

// The core's viewer start-up record: a size word, the rest zero.
using ViewerStartupRecord = std::array<ASUns32, 131>;

}  // namespace

bool HostSession::Start(const std::string& coreFolder)
{
    Stop();
    if (!m_core.Load(coreFolder)) {
        m_error = m_core.Error();
        return false;
    }
    if (!Bind()) {
        // Bind has already run CoreInitializeApp, but m_running is still false and Terminate would
        // return early, so the core is ended here directly.
        CoreTerminateApp(m_core.Handle());
        UnloadCore();
        return false;
    }
    vx::ExceptionLogSink() = VX_ENTRY(gCoreHFT, Core_WriteExceptionLog);
    m_running = true;
    // The program can show documents even when these fail, so they are logged, not fatal.
    VX_GUARD_TRY
    InstallHostEntries();
    PublishHostTables();
    ViewerStartupRecord viewerRecord{};
    // The size is in bytes, not elements: 131 words of 4 bytes give 524.
    viewerRecord[0] = sizeof viewerRecord;
    gCoreBinding.initialize(viewerRecord.data());
    VX_GUARD_SWALLOW("host/HostSession", (void)0)
    return true;
}

void HostSession::Stop()
{
    Terminate();
    UnloadCore();
}

void HostSession::Terminate()
{
    if (!m_running) return;
    // Cleared before the teardown, so a call made during it returns at once.
    m_running = false;
    DestroyHostTables();
    // The sink points to a function of the core, so it is let go before the core ends and can be
    // unloaded.
    vx::ExceptionLogSink() = nullptr;
    CoreTerminateApp(m_core.Handle());
}

bool HostSession::Bind()
{
    VxCoreStartupRecord record;
    record.module = m_core.Handle();
    record.major = VX_VERSION_MAJOR;
    record.minor = VX_VERSION_MINOR;
    CoreInitializeApp(m_core.Handle(), &record);
    if (!CoreProvideTables(m_core.Handle())) {
        m_error = "the core provides no tables";
        return false;
    }
    if (const char* missing = MissingRequiredCoreTable()) {
        m_error = std::string("the core has no \"") + missing + "\" table";
        return false;
    }
    return true;
}
