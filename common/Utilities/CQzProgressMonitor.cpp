/*
 * Passes progress calls on to the host's table of callbacks together with its client data. Each
 * callback is tested before use, so a missing table or entry makes that call do nothing. No
 * destructor ends an operation: whoever calls BeginOperation must also call EndOperation.
 */
#include "CQzProgressMonitor.h"

#include <string>

#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "Utilities/QzModuleStrings.h"
#include "tables/ASExtraTable.h"

CQzProgressMonitor::CQzProgressMonitor()
{
    // Without this host entry m_procs stays null and the object is inert.
    if (!qzhost::HostServes(qzhost::AVAppGetDocProgressMonitor_Internal_Slot)) return;
    QZ_LOG_AND_GO_ON("Utilities\\CQzProgressMonitor", "CQzProgressMonitor::CQzProgressMonitor", [&] {
        m_procs = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetDocProgressMonitor_Internal)(&m_clientData);
    });
}

void CQzProgressMonitor::BeginOperation()
{
    if (m_procs && m_procs->beginOperation) m_procs->beginOperation(m_clientData);
}

void CQzProgressMonitor::BeginOperation(int textId, int duration)
{
    BeginOperation();
    SetText(textId);
    SetDuration(duration);
    SetValue(0);
}

void CQzProgressMonitor::EndOperation()
{
    if (m_procs && m_procs->endOperation) m_procs->endOperation(m_clientData);
}

void CQzProgressMonitor::SetDuration(int duration)
{
    if (m_procs && m_procs->setDuration) m_procs->setDuration(duration, m_clientData);
}

void CQzProgressMonitor::SetValue(int value)
{
    if (m_procs && m_procs->setCurrValue) m_procs->setCurrValue(value, m_clientData);
}

int CQzProgressMonitor::GetValue() const
{
    // Without a callback the value reads as 0.
    return m_procs && m_procs->getCurrValue ? m_procs->getCurrValue(m_clientData) : 0;
}

void CQzProgressMonitor::Step() { SetValue(GetValue() + 1); }

void CQzProgressMonitor::SetText(int textId)
{
    if (!m_procs || !m_procs->setText) return;
    const std::wstring text = QzLoadString(textId);
    QZ_LOG_AND_GO_ON("Utilities\\CQzProgressMonitor", "CQzProgressMonitor::SetText", [&] {
        // The host text exists just for this call: made from the loaded string, shown, then
        // destroyed.
        ASText status = QZ_CALL(gASExtraHFT, ASExtra_TextFromUnicode)(text.c_str(), kASTextUnicodeFormat);
        m_procs->setText(status, m_clientData);
        QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(status);
    });
}
