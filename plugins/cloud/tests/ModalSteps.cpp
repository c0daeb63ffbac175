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
    if (Done()) return;
    if (m_steps[m_next]()) {
        ++m_next;
        return;
    }
    if (++m_ticks < m_mostTicks) return;
    ADD_FAILURE() << "step " << m_next << " never done";
    m_next = m_steps.size();
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
}
