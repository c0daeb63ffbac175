#include "ModalSteps.h"

#include <gtest/gtest.h>

namespace {

constexpr int kTickMs = 20;

}  // namespace

ModalSteps::ModalSteps(std::vector<std::function<bool()>> steps, int mostTicks)
    : m_steps(std::move(steps)), m_mostTicks(mostTicks)
{
    Start(kTickMs);
}

void ModalSteps::Notify()
{
    // Once given up, every modal dialog the code under test still shows is ended too, so a
    // failed step fails the test instead of leaving it waiting in a dialog.
    if (m_gaveUp) {
        EndModalDialogs();
        return;
    }
    if (!Done() && m_steps[m_next]()) {
        ++m_next;
        m_ticks = 0;
        return;
    }
    if (Done() && !AnyModalDialog()) return;
    if (++m_ticks < m_mostTicks) return;
    if (Done())
        ADD_FAILURE() << "a dialog stayed open after the last step";
    else
        ADD_FAILURE() << "step " << m_next << " never done";
    m_next = m_steps.size();
    m_gaveUp = true;
    EndModalDialogs();
}

bool ModalSteps::AnyModalDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) return true;
    return false;
}

void ModalSteps::EndModalDialogs()
{
    for (wxWindow* window : wxTopLevelWindows)
        // Closed as the user closes it: the dialog's own ending is taken, which its caller reads
        // as a cancel whatever value that ending returns.
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->Close();
}
