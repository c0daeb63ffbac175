/*
 * Creates and destroys the single runtime of the process under one mutex. Start builds it,
 * publishes its table and then connects the exception log and the text library's raise procedure.
 * Stop frees the documents while the runtime still exists.
 */
#include "CoreRuntime.h"

#include <mutex>

#include "CoreErrors.h"
#include "CoreTableEntries.h"
#include "CoreTablePublisher.h"
#include "ExceptionLog.h"
#include "PdDocument.h"
#include "VxGuard.h"
#include "text/CoreTextRaise.h"

namespace {
std::mutex gStartMutex;
CoreRuntime* gRuntime = nullptr;

void WriteLog(const char* text) { ExceptionLog::Write(text); }
}  // namespace

// The file system looks up atoms while it is constructed, so m_atoms must be declared before
// m_fileSys.
CoreRuntime::CoreRuntime(const VxCoreStartupRecord& record)
    : m_startup(record), m_fileSys(m_atoms), m_coreTable(CoreTableEntries::NewTable())
{
}

bool CoreRuntime::Start(const VxCoreStartupRecord* record)
{
    std::lock_guard lock(gStartMutex);
    // A second Start succeeds without looking at its record; the first one's settings stay.
    if (gRuntime) return true;
    if (record && record->size != sizeof(VxCoreStartupRecord)) return false;
    gRuntime = new CoreRuntime(record ? *record : VxCoreStartupRecord{});
    CoreTablePublisher::Publish(*gRuntime);
    vx::ExceptionLogSink() = &WriteLog;
    vx::core::SetTextRaiseProc(&CoreErrors::Raise);
    return true;
}

bool CoreRuntime::Stop()
{
    std::lock_guard lock(gStartMutex);
    if (!gRuntime) return false;
    PdDocument::FreeAll();
    delete gRuntime;
    gRuntime = nullptr;
    CoreErrors::ForgetMessages();
    return true;
}

CoreRuntime* CoreRuntime::Instance() { return gRuntime; }

HFT* CoreRuntime::Block()
{
    // The block is filled again on each call, in the same member array.
    CoreTablePublisher::FillBlock(*this, m_block);
    return m_block;
}
