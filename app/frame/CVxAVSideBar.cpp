/*
 * Keeps one pane id per document, keyed by the active document's handle, and replays it through
 * the docking host. ShowPane records choices, ShowPanesForFrontDoc applies them, and SetFullScreen
 * moves the whole map into m_saved and back.
 */
#include "CVxAVSideBar.h"

#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

CVxAVSideBar::CVxAVSideBar(vx::panes::DockingHost& host, vx::panes::DockSide side, bool choiceWithoutDocument)
    : m_host(host), m_side(side), m_choiceWithoutDocument(choiceWithoutDocument)
{
}

AVDoc CVxAVSideBar::Key() const
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

bool CVxAVSideBar::KeepsChoice() const
{
    return m_choiceWithoutDocument || Key();
}

int CVxAVSideBar::GetChoice() const
{
    const auto found = m_choices.find(Key());
    return found == m_choices.end() ? -1 : found->second;
}

void CVxAVSideBar::ShowPane(int id, bool show)
{
    m_host.ShowPane(id, show);
    if (!KeepsChoice()) return;
    if (show) m_choices[Key()] = id;
    else if (GetChoice() == id) m_choices.erase(Key());
}

void CVxAVSideBar::TogglePane(int id)
{
    if (!m_host.FindPane(id)) return;
    ShowPane(id, m_host.GetCurrentPane(m_side) != id);
}

void CVxAVSideBar::ShowPanesForFrontDoc()
{
    const int chosen = GetChoice();
    // The host is called directly, so following the front document neither records nor erases a
    // choice.
    if (chosen != -1 && m_host.FindPane(chosen)) m_host.ShowPane(chosen, true);
    else if (const int current = m_host.GetCurrentPane(m_side); current != -1) m_host.ShowPane(current, false);
}

void CVxAVSideBar::SetFullScreen(bool entering)
{
    if (entering) {
        // With the choices set aside, the call at the end finds none and hides the current pane.
        m_saved = m_choices;
        m_choices.clear();
    } else {
        // Choices made in full screen stay where the saved ones name no pane.
        if (Key() && m_saved)
            for (const auto& [doc, id] : *m_saved) m_choices[doc] = id;
        else
            m_choices.clear();
        m_saved.reset();
    }
    ShowPanesForFrontDoc();
}
