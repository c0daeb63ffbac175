/*
 * Ties the tab strip to its pages: choosing a tab shows the page and, unless logging is off,
 * reports it. Selection arrives through the handler set in the constructor, which tells a user's
 * choice from the automatic one during AddPanel by m_adding. Validate, Apply and Notify run over
 * the pages in tab order.
 */
#include "CQzTabCtrl.h"

#include "CQzDialog.h"
#include "QzHostServices.h"

CQzTabCtrl::CQzTabCtrl(wxWindow* parent, wxWindowID id) : TabControl(parent, id)
{
    // The first tab is chosen as it is added: its page is shown then, but only a choice reports.
    SetSelectionHandler([this](int index) {
        if (m_adding)
            TabControl::SelectPanel(index);
        else
            SelectPanel(index);
    });
}

int CQzTabCtrl::AddPanel(CQzTabPanel* panel, const wxString& title)
{
    if (!panel || Count() >= kMaxPanels) return -1;
    panel->SetLabel(title);
    // The flag must surround AddTab because the selection handler can run inside that call.
    m_adding = true;
    const int index = AddTab(title, panel);
    m_adding = false;
    return index;
}

void CQzTabCtrl::SelectPanel(int index)
{
    if (index < 0 || index >= Count()) return;
    // The base's version is named explicitly; an unqualified call would enter this method again
    // without end.
    TabControl::SelectPanel(index);
    if (!m_noLogging) CQzDialog::LogAction(Panel(index), kQzUsageTabShown);
}

void CQzTabCtrl::ShowSelectedPanel()
{
    // Pages the owner's sizer does not place go under the tabs.
    const wxPoint area = GetPosition() + wxPoint(0, GetSize().y);
    for (int i = 0; i < Count(); ++i)
        if (!Panel(i)->GetContainingSizer()) Panel(i)->Move(area);
    // Calling the base directly shows the page again without a second entry in the usage log.
    TabControl::SelectPanel(Selection());
    if (CQzTabPanel* shown = GetSelectedPanel()) shown->Raise();
}

CQzTabPanel* CQzTabCtrl::GetSelectedPanel() const
{
    return Selection() < 0 ? nullptr : PanelAt(Selection());
}

void CQzTabCtrl::RemoveAllPanels()
{
    // Pages are hidden first, while their indices still reach them.
    for (int i = 0; i < Count(); ++i) Panel(i)->Hide();
    RemoveAllTabs();
}

bool CQzTabCtrl::ValidatePanels()
{
    for (int i = 0; i < Count(); ++i)
        if (!PanelAt(i)->Validate()) return false;
    return true;
}

void CQzTabCtrl::ApplyPanels()
{
    for (int i = 0; i < Count(); ++i) PanelAt(i)->Apply();
}

void CQzTabCtrl::NotifyPanels(int value)
{
    for (int i = 0; i < Count(); ++i) PanelAt(i)->Notify(value);
}
