// The tabs of a tab dialog over its pages (at most 15): choosing a tab shows its page and
// reports the page's title to the usage log; the pages validate, apply and hear notices in order.
#pragma once

#include "CQzTabPanel.h"
#include "ui/TabControl.h"

class CQzTabCtrl : public vx::fw::TabControl {
public:
    static constexpr int kMaxPanels = 15;

    explicit CQzTabCtrl(wxWindow* parent, wxWindowID id = wxID_ANY);

    // The new tab's index; -1 when the control is full.
    int AddPanel(CQzTabPanel* panel, const wxString& title);
    // Shows the page without choosing its tab.
    void SelectPanel(int index);
    void ShowSelectedPanel();
    CQzTabPanel* GetSelectedPanel() const;
    void RemoveAllPanels();

    // False at the first page that refuses; later pages are not asked.
    bool ValidatePanels();
    void ApplyPanels();
    void NotifyPanels(int value);

    void SetNoLogging(bool noLogging) { m_noLogging = noLogging; }

private:
    CQzTabPanel* PanelAt(int index) const { return static_cast<CQzTabPanel*>(Panel(index)); }

    bool m_noLogging = false;
    bool m_adding = false;
};
