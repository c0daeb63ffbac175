#include "CoreRuntime.h"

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
std::mutex gStartMutex;
CoreRuntime* gRuntime = nullptr;

void WriteLog(const char* text) { ExceptionLog::Write(text); }

Atom AtomFromText(const char* text)
{
    if (!text) CoreErrors::Raise(kVxErrBadParameter);
    return gRuntime->Atoms().FromString(text);
}

const char* AtomText(Atom atom) { return gRuntime->Atoms().ToString(atom); }
}  // namespace

CoreRuntime::CoreRuntime(const VxCoreStartupRecord& record)
    : m_startup(record), m_fileSys(m_atoms), m_coreTable(CoreTableEntries::NewTable())
{
}

bool CoreRuntime::Start(const VxCoreStartupRecord* record)
{
    std::lock_guard lock(gStartMutex);
    if (gRuntime) return true;
    if (record && record->size != sizeof(VxCoreStartupRecord)) return false;
    // First, so that a start-up that fails is logged too.
    vx::ExceptionLogSink() = &WriteLog;
    gRuntime = new CoreRuntime(record ? *record : VxCoreStartupRecord{});
    CoreTablePublisher::Publish(*gRuntime);
    SetTextRaiseProc(&CoreErrors::Raise);
    SetCabinetRaiseProc(&CoreErrors::Raise);
    SetCabinetAtomProcs(&AtomFromText, &AtomText);
    return true;
}

bool CoreRuntime::Stop()
{
    std::lock_guard lock(gStartMutex);
    if (!gRuntime) return false;
    PdDocument::FreeAll();
    FdfDocument::FreeAll();
    CoreFile::CloseAll();
    CoreStream::CloseAll();
    delete gRuntime;
    gRuntime = nullptr;
    ErrorStrings::Forget();
    return true;
}

CoreRuntime* CoreRuntime::Instance() { return gRuntime; }

HFT* CoreRuntime::Block()
{
    CoreTablePublisher::FillBlock(*this, m_block);
    return m_block;
}

}  // namespace vx::core
