/*
 * Creates and destroys the single core instance and connects the text and cabinet libraries to it.
 * Start makes the instance, registers it, publishes the tables and then installs the library
 * hooks; Stop frees documents, files and streams before the core they were opened under.
 */
#include "CoreLifetime.h"

#include <mutex>

#include "errors/CoreErrors.h"
#include "files/CoreFile.h"
#include "files/CoreStream.h"
#include "publish/CoreTableEntries.h"
#include "publish/CoreTablePublisher.h"
#include "errors/ErrorStrings.h"
#include "errors/ExceptionLog.h"
#include "fdf/FdfDocument.h"
#include "document/PdDocument.h"
#include "VxGuard.h"
#include "cabinet/CabinetHooks.h"
#include "text/CoreTextRaise.h"

namespace vx::core {

namespace {
// Serialises Start and Stop only; Instance and Block do not take it.
std::mutex gStartMutex;

void WriteLog(const char* text) { ExceptionLog::Write(text); }

Atom AtomFromText(const char* text)
{
    if (!text) CoreErrors::Raise(kVxErrBadParameter);
    return CoreRuntime::Get().Atoms().FromString(text);
}

const char* AtomText(Atom atom) { return CoreRuntime::Get().Atoms().ToString(atom); }
}  // namespace

// Atoms() can be used here because the CoreRuntime base is built before the members.
CoreLifetime::CoreLifetime(const VxCoreStartupRecord& record)
    : m_startup(record), m_fileSys(Atoms()), m_coreTable(CoreTableEntries::NewTable())
{
}

bool CoreLifetime::Start(const VxCoreStartupRecord* record)
{
    std::lock_guard lock(gStartMutex);
    // Comes before the size check, so a second start returns true whatever its record holds.
    if (Instance()) return true;
    if (record && record->size != sizeof(VxCoreStartupRecord)) return false;
    // First, so that a start-up that fails is logged too.
    vx::ExceptionLogSink() = &WriteLog;
    // A null record is allowed and gives a default one.
    CoreLifetime* core = new CoreLifetime(record ? *record : VxCoreStartupRecord{});
    SetInstance(core);
    CoreTablePublisher::Publish(*core);
    SetTextRaiseProc(&CoreErrors::Raise);
    SetCabinetRaiseProc(&CoreErrors::Raise);
    SetCabinetAtomProcs(&AtomFromText, &AtomText);
    return true;
}

bool CoreLifetime::Stop()
{
    std::lock_guard lock(gStartMutex);
    CoreLifetime* core = Instance();
    if (!core) return false;
    // Documents go first, while the files and streams they may read from are still open.
    PdDocument::FreeAll();
    FdfDocument::FreeAll();
    CoreFile::CloseAll();
    CoreStream::CloseAll();
    delete core;
    SetInstance(nullptr);
    ErrorStrings::Forget();
    return true;
}

HFT* CoreLifetime::Block()
{
    // Refilled on each call into the same array, which belongs to the core and goes away with
    // Stop.
    CoreTablePublisher::FillBlock(*this, m_block);
    return m_block;
}

}  // namespace vx::core
