/*
 * A 20 ms timer looks through the top-level windows for a shown modal password dialog, and the
 * ticks go on while the dialog's own loop runs. Each new dialog is first noted, then the hook
 * runs, then it is filled in and accepted, or cancelled.
 */
#include "PasswordAnswerer.h"

#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace {

constexpr int kTickMs = 20;

}  // namespace

PasswordAnswerer::PasswordAnswerer(std::vector<std::optional<std::wstring>> answers,
                                   std::function<void()> whenAsked)
    : m_answers(std::move(answers)), m_whenAsked(std::move(whenAsked))
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
    m_timer.Start(kTickMs);
}

void PasswordAnswerer::OnTick()
{
    CVxAVPasswordDlg* dialog = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* shown = dynamic_cast<CVxAVPasswordDlg*>(window); shown && shown->IsShown()) dialog = shown;
    // The weak reference turns null once its dialog is destroyed, so a dialog answered already is
    // passed over and a later one counts as new.
    if (!dialog || !dialog->IsModal() || dialog == m_last.get()) return;
    m_last = dialog;
    m_encodings.push_back(dialog->GetEncoding());
    // The explanation as it reads, without the breaks that wrap it.
    wxString explanation = dialog->FindWindow(CVxAVPasswordDlg::kExplanationId)->GetLabel();
    explanation.Replace("\n", " ");
    m_explanations.push_back(explanation.ToStdWstring());
    if (m_whenAsked) m_whenAsked();
    const size_t turn = m_encodings.size() - 1;
    if (turn >= m_answers.size() || !m_answers[turn]) {
        dialog->OnCancel();
        return;
    }
    static_cast<wxTextCtrl*>(dialog->FindWindow(CVxAVPasswordDlg::kPasswordId))->SetValue(*m_answers[turn]);
    dialog->OnOK();
}
