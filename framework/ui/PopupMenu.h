// Shows a menu model as a popup and returns the chosen command id. Before it is shown, each
// command takes its state from the update handlers when a query is given.
#pragma once

#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/menu.h>

#include "model/MenuModel.h"
#include "ui/CommandUiClient.h"

namespace vx::fw {

class PopupMenu {
public:
    using IconSource = std::function<wxBitmap(int iconId)>;

    PopupMenu(const MenuModel& model, IconSource icons = {}, CommandUiClient::StateQuery query = {});

    std::unique_ptr<wxMenu> Build() const;
    // Shows the menu at a point of the window; 0 when nothing was chosen.
    int Track(wxWindow* window, const wxPoint& point) const;

private:
    void Fill(wxMenu& menu, const MenuModel& model) const;
    void AppendCommand(wxMenu& menu, const MenuModel::Item& item) const;

    const MenuModel& m_model;
    IconSource m_icons;
    CommandUiClient::StateQuery m_query;
};

}  // namespace vx::fw
