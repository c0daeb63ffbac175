/*
 * Turns panel buttons into wxWidgets tools and leads the tools' events back to them by id. The bar
 * owns the buttons; clicks run their action or open their menu, and UI updates ask their queries
 * for the enabled and checked states. A tool's kind is fixed when it is made, so a button that
 * gets its marked query later has its tool replaced at the next update.
 */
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
    // A menu wins over a marked query: a button with both never becomes a check tool.
    if (button->HasMenu()) kind = wxITEM_DROPDOWN;
    else if (button->HasComputeMarked()) kind = wxITEM_CHECK;
    const wxBitmap& icon = button->GetIcon();
    // A button without an icon gets a one pixel bitmap, as a tool is given a valid one.
    const wxBitmap shown = icon.IsOk() ? icon : wxBitmap(wxSize(1, 1));
    AddTool(button->GetID(), button->GetText(), shown, wxNullBitmap, kind, button->GetText());
    m_buttons.push_back(std::move(button));
    Realize();
}

void PanelToolBar::UpdateWindowUI(long flags)
{
    // Made check tools before the states are asked, so that the answers show.
    bool changed = false;
    // The call stands before the "or", so that it runs for every button even after one has
    // changed.
    for (const auto& button : m_buttons) changed = MakeCheckTool(*button) || changed;
    if (changed) Realize();
    wxToolBar::UpdateWindowUI(flags);
}

bool PanelToolBar::MakeCheckTool(const PanelToolBarButton& button)
{
    const int id = button.GetID();
    const wxToolBarToolBase* tool = FindById(id);
    // Once replaced, the tool is no longer of the normal kind, so later updates leave it alone.
    if (!tool || tool->GetKind() != wxITEM_NORMAL || !button.HasComputeMarked()) return false;
    const int pos = GetToolPos(id);
    // Copied first, because DeleteTool destroys the tool they are read from.
    const wxString label = tool->GetLabel();
    const wxBitmapBundle icon = tool->GetNormalBitmapBundle();
    const wxString help = tool->GetShortHelp();
    DeleteTool(id);
    InsertTool(pos, id, label, icon, wxBitmapBundle(), wxITEM_CHECK, help);
    return true;
}

PanelToolBarButton* PanelToolBar::FindButton(int id) const
{
    auto it = std::find_if(m_buttons.begin(), m_buttons.end(), [id](const auto& button) { return button->GetID() == id; });
    return it == m_buttons.end() ? nullptr : it->get();
}

void PanelToolBar::OnTool(wxCommandEvent& event)
{
    const PanelToolBarButton* button = FindButton(event.GetId());
    // The menu comes before the action, so a button with both only opens its menu.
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
    // A query without an answer leaves that state of the tool as it is.
    if (const auto enabled = button->ComputeEnabled()) event.Enable(*enabled);
    if (const auto marked = button->ComputeMarked()) event.Check(*marked);
}

}  // namespace vx::panes
