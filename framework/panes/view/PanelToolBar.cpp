#include "PanelToolBar.h"

#include <algorithm>

#include <wx/utils.h>

namespace vx::panes {

PanelToolBar::PanelToolBar(wxWindow* parent, wxWindowID id)
    : wxToolBar(parent, id, wxPoint(0, 0), wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_TEXT | wxTB_HORZ_LAYOUT | wxTB_FLAT | wxTB_NODIVIDER)
{
    Bind(wxEVT_TOOL, &PanelToolBar::OnTool, this);
    Bind(wxEVT_TOOL_DROPDOWN, &PanelToolBar::OnDropDown, this);
    Bind(wxEVT_UPDATE_UI, &PanelToolBar::OnUpdateUi, this);
}

void PanelToolBar::AddButton(std::unique_ptr<PanelToolBarButton> button)
{
    if (!button) return;
    wxItemKind kind = wxITEM_NORMAL;
    if (button->HasMenu()) kind = wxITEM_DROPDOWN;
    else if (button->HasComputeMarked()) kind = wxITEM_CHECK;
    const wxBitmap& icon = button->GetIcon();
    const wxBitmap shown = icon.IsOk() ? icon : wxBitmap(wxSize(1, 1));
    AddTool(button->GetID(), button->GetText(), shown, wxNullBitmap, kind, button->GetText());
    m_buttons.push_back(std::move(button));
    Realize();
}

PanelToolBarButton* PanelToolBar::FindButton(int id) const
{
    auto it = std::find_if(m_buttons.begin(), m_buttons.end(), [id](const auto& button) { return button->GetID() == id; });
    return it == m_buttons.end() ? nullptr : it->get();
}

void PanelToolBar::OnTool(wxCommandEvent& event)
{
    const PanelToolBarButton* button = FindButton(event.GetId());
    if (button && button->HasMenu()) ShowMenu(*button);
    else if (button && button->HasExecute()) button->Execute();
    else event.Skip();
}

void PanelToolBar::OnDropDown(wxCommandEvent& event)
{
    if (const PanelToolBarButton* button = FindButton(event.GetId()); button && button->HasMenu()) ShowMenu(*button);
    else event.Skip();
}

void PanelToolBar::ShowMenu(const PanelToolBarButton& button)
{
    // Under the pointer, where the button was clicked.
    button.ShowMenu(wxGetMousePosition());
}

void PanelToolBar::OnUpdateUi(wxUpdateUIEvent& event)
{
    const PanelToolBarButton* button = FindButton(event.GetId());
    if (!button) {
        event.Skip();
        return;
    }
    if (const auto enabled = button->ComputeEnabled()) event.Enable(*enabled);
    if (const auto marked = button->ComputeMarked()) event.Check(*marked);
}

}  // namespace vx::panes
