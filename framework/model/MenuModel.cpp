/*
 * Makes menu items of three kinds and edits the list that holds them. Submenus are shared, so a
 * model already placed in an item can still be filled through another pointer, as
 * MenuResource::Parse does.
 */
#include "model/MenuModel.h"

namespace vx::fw {

MenuModel::Item MenuModel::Command(int id, std::wstring text, int iconId)
{
    Item item;
    item.id = id;
    item.text = std::move(text);
    item.iconId = iconId;
    return item;
}

MenuModel::Item MenuModel::Separator()
{
    Item item;
    item.kind = Item::Kind::Separator;
    return item;
}

MenuModel::Item MenuModel::Submenu(std::wstring text, std::shared_ptr<MenuModel> submenu)
{
    Item item;
    item.kind = Item::Kind::Submenu;
    item.text = std::move(text);
    item.submenu = std::move(submenu);
    return item;
}

void MenuModel::Insert(int position, Item item)
{
    // With 3 items, positions -1 and 7 both become 3, the end.
    if (position < 0 || position > Count()) position = Count();
    m_items.insert(m_items.begin() + position, std::move(item));
}

bool MenuModel::RemoveAt(int position)
{
    if (position < 0 || position >= Count()) return false;
    m_items.erase(m_items.begin() + position);
    return true;
}

MenuModel::Item* MenuModel::FindCommand(int id)
{
    for (Item& item : m_items) {
        // The kind is tested because separators and submenus keep id 0 and would otherwise answer
        // a search for 0.
        if (item.kind == Item::Kind::Command && item.id == id) return &item;
        if (item.submenu)
            if (Item* found = item.submenu->FindCommand(id)) return found;
    }
    return nullptr;
}

}  // namespace vx::fw
