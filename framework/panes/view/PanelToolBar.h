#pragma once

#include <memory>
#include <vector>

#include <wx/toolbar.h>

#include "PanelToolBarButton.h"

namespace vx::panes {

// A small tool bar at the top of a docking pane. Plain buttons run their procedure (or pass
// the command on to the frame); menu buttons open their menu under the pointer wherever they
// are clicked. States follow the buttons' queries on idle.
class PanelToolBar : public wxToolBar {
public:
    explicit PanelToolBar(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Takes the description; a null one changes nothing. A button with a marked query is a check
    // button, whether the query was set before or after the button was added.
    void AddButton(std::unique_ptr<PanelToolBarButton> button);
    void UpdateWindowUI(long flags = wxUPDATE_UI_NONE) override;
    PanelToolBarButton* FindButton(int id) const;
    int GetBarHeight() const { return GetBestSize().y; }
    void SetBarSize(int width, int height) { SetSize(0, 0, width, height); }

private:
    void OnTool(wxCommandEvent& event);
    void OnDropDown(wxCommandEvent& event);
    void OnUpdateUi(wxUpdateUIEvent& event);
    void ShowMenu(const PanelToolBarButton& button);
    // Turns the button's plain tool into a check tool at the same place once it has a marked
    // query; answers whether it did.
    bool MakeCheckTool(const PanelToolBarButton& button);

    std::vector<std::unique_ptr<PanelToolBarButton>> m_buttons;
};

}  // namespace vx::panes
