/*
 * Gives the workflow dialogs their title, header band and a modal run that other threads can end;
 * PostCommand queues the result, and the user-interface thread applies it.
 */
#include "CloudWorkflowDialog.h"

#include "CloudDialogHeader.h"
#include "CloudImages.h"
#include "CloudStrings.h"

CloudWorkflowDialog::CloudWorkflowDialog(wxWindow* parent, CloudWorkflowKind kind)
    : CQzDialog(parent, wxString(), true), m_kind(kind), m_texts(CloudWorkflowTexts::For(kind))
{
    if (m_texts.windowTitle) SetTitle(CloudLoadString(m_texts.windowTitle));
}

void CloudWorkflowDialog::AddHeader()
{
    constexpr int kLargeStrip = 1005;
    // A kind without texts still carries the band, only empty.
    AddCloudDialogHeader(*this, m_texts.headerTitle, m_texts.headerDescription,
                         m_texts.headerIcon >= 0 ? CloudStripCell(kLargeStrip, m_texts.headerIcon) : wxBitmap());
}

void CloudWorkflowDialog::PostCommand(int result)
{
    // IsModal is tested when the queued call runs, not when it is posted, so a command that
    // arrives after the run has ended is dropped.
    CallAfter([this, result] {
        if (IsModal()) EndDialog(result);
    });
}

int CloudWorkflowDialog::RunModal()
{
    WillRun();
    const int result = DoModal();
    m_onScreen = false;
    return result;
}
