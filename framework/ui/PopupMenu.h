// Shows a menu model as a popup and returns the chosen command id. Before it is shown, each
// command takes its state from the update handlers when a query is given. The toolkit's menu
// items carry numbers of their own, as it refuses command ids from 0x7fff up.
#pragma once

#include <functional>
#include <memory>

#include <wx/bitmap.h>
#include <wx/menu.h>

#include "model/MenuModel.h"
#include "model/NumberedItems.h"
#include "ui/CommandUiClient.h"

namespace vx::fw {

class PopupMenu {
public:
    using IconSource = std::function<wxBitmap(int iconId)>;

    PopupMenu(const MenuModel& model, IconSource icons = {}, CommandUiClient::StateQuery query = {});

    std::unique_ptr<wxMenu> Build() const;
    // The command of an item of the menu built last; 0 for any other number.
    int CommandOf(int itemId) const;
    // Shows the menu at a point of the window; 0 when nothing was chosen.
    int Track(wxWindow* window, const wxPoint& point) const;

private:
    void Fill(wxMenu& menu, const MenuModel& model) const;
    void AppendCommand(wxMenu& menu, const MenuModel::Item& item) const;

    const MenuModel& m_model;
    IconSource m_icons;
    CommandUiClient::StateQuery m_query;
    mutable NumberedItems<int> m_itemCommands;
};

}  // namespace vx::fw
