/*
 * Turns a menu model into a toolkit menu and maps the chosen item back to its command. Build
 * numbers the items through m_itemCommands, and CommandOf looks the numbers up there.
 */
#include "ui/PopupMenu.h"

#include <optional>

#include <wx/window.h>

namespace vx::fw {

// The model is held by reference and must outlive this object.
PopupMenu::PopupMenu(const MenuModel& model, IconSource icons, CommandUiClient::StateQuery query)
    : m_model(model), m_icons(std::move(icons)), m_query(std::move(query))
{
}

std::unique_ptr<wxMenu> PopupMenu::Build() const
{
    auto menu = std::make_unique<wxMenu>();
    // Numbers from an earlier menu lose their meaning here, so choices have to be resolved before
    // the next Build.
    m_itemCommands.Clear();
    Fill(*menu, m_model);
    return menu;
}

// Submenus are filled by recursion and share one numbering with the top menu, so an item number is
// enough to find its command at any depth.
void PopupMenu::Fill(wxMenu& menu, const MenuModel& model) const
{
    for (const MenuModel::Item& item : model.Items()) {
        switch (item.kind) {
        case MenuModel::Item::Kind::Separator: menu.AppendSeparator(); break;
        case MenuModel::Item::Kind::Submenu: {
            auto* submenu = new wxMenu;
            if (item.submenu) Fill(*submenu, *item.submenu);
            menu.AppendSubMenu(submenu, item.text);
            break;
        }
        case MenuModel::Item::Kind::Command: AppendCommand(menu, item); break;
        }
    }
}

// The queried state can disable an item but not enable one the model disables. Its check mark and
// text, when given, replace the model's.
void PopupMenu::AppendCommand(wxMenu& menu, const MenuModel::Item& item) const
{
    const std::optional<CommandState> state = m_query ? std::optional(m_query(item.id)) : std::nullopt;
    const bool enabled = item.enabled && (!state || state->IsEnabled());
    const bool checked = state && state->GetCheck() ? *state->GetCheck() == CommandState::Checked : item.checked;
    const std::wstring text = state && state->GetText() ? *state->GetText() : item.text;

    const int itemId = m_itemCommands.Add(item.id);
    // Only a checked item is a check item: an unchecked state (a tool not in use) leaves a plain
    // item, where the toolkit would draw an empty box.
    auto* entry = new wxMenuItem(&menu, itemId, text, wxEmptyString, checked ? wxITEM_CHECK : wxITEM_NORMAL);
    if (m_icons && item.iconId && !checked) {
        wxBitmap icon = m_icons(item.iconId);
        if (icon.IsOk()) entry->SetBitmap(icon);
    }
    menu.Append(entry);
    entry->Enable(enabled);
    if (checked) entry->Check(true);
}

// A menu dismissed without a choice yields a number that no item has, hence 0.
int PopupMenu::Track(wxWindow* window, const wxPoint& point) const
{
    std::unique_ptr<wxMenu> menu = Build();
    return CommandOf(window->GetPopupMenuSelectionFromUser(*menu, point));
}

int PopupMenu::CommandOf(int itemId) const
{
    return m_itemCommands.Of(itemId);
}

}  // namespace vx::fw
