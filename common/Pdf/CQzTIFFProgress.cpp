/*
 * Shows a wait cursor and a progress monitor during a conversion and polls the host for a cancel
 * request. Begin comes first, Update follows each advance, and End restores what Begin changed.
 */
#include "CQzTIFFProgress.h"

#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"

namespace {
constexpr const char* kSource = "Pdf\\CQzTIFFProgress";
constexpr ASInt32 kWaitCursor = 258;
}  // namespace

void CQzTIFFProgress::Begin(int total)
{
    m_cancelled = false;
    if (!qzhost::HostServes(qzhost::AVSysSetCursor_Internal_Slot)) return;
    // m_begun is set only when the old cursor was saved and the new one shown; the monitor starts
    // either way.
    m_begun = QZ_GUARDED(kSource, "CQzTIFFProgress::Begin", [&] {
        m_savedCursor = QZ_CALL(gZevaDoriHFT, qzhost::AVSysGetCursor_Internal)();
        QZ_CALL(gZevaDoriHFT, qzhost::AVSysSetCursor_Internal)(
            QZ_CALL(gZevaDoriHFT, qzhost::AVSysGetStandardCursor_Internal)(kWaitCursor));
    });
    m_monitor = CQzProgressMonitor();
    m_monitor.BeginOperation();
    m_monitor.SetDuration(total);
}

void CQzTIFFProgress::Update(int current)
{
    // Once recorded, a cancel stays set until the next Begin, even if the host later answers no.
    if (IsCancelled()) m_cancelled = true;
    m_monitor.SetValue(current);
}

bool CQzTIFFProgress::IsCancelled() const
{
    if (!qzhost::HostServes(qzhost::AVAppGetCancelProc_Internal_Slot)) return false;
    bool cancelled = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzTIFFProgress::IsCancelled", [&] {
        void* clientData = nullptr;
        const AVCancelProc cancel = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetCancelProc_Internal)(&clientData);
        cancelled = cancel && cancel(clientData);
    });
    return cancelled;
}

void CQzTIFFProgress::End()
{
    m_monitor.EndOperation();
    m_monitor = CQzProgressMonitor(nullptr, nullptr);
    if (!m_begun) return;
    // Cleared before the cursor is restored, so a second End does not restore it again.
    m_begun = false;
    QZ_LOG_AND_GO_ON(kSource, "CQzTIFFProgress::End",
               [&] { QZ_CALL(gZevaDoriHFT, qzhost::AVSysSetCursor_Internal)(m_savedCursor); });
}
