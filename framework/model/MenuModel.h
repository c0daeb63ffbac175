// A menu as plain data: commands, separators and submenus in display order. The popup view
// builds the toolkit menu from it each time it is shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vx::fw {

class MenuModel {
public:
    struct Item {
        enum class Kind { Command, Separator, Submenu };
        Kind kind = Kind::Command;
        int id = 0;
        std::wstring text;
        bool enabled = true;
        bool checked = false;
        int iconId = 0;  // 0: no icon; otherwise asked of the popup's icon source
        std::shared_ptr<MenuModel> submenu;
    };

    static Item Command(int id, std::wstring text, int iconId = 0);
    static Item Separator();
    static Item Submenu(std::wstring text, std::shared_ptr<MenuModel> submenu);

    // A position outside the menu appends.
    void Insert(int position, Item item);
    void Append(Item item) { m_items.push_back(std::move(item)); }
    bool RemoveAt(int position);
    int Count() const { return static_cast<int>(m_items.size()); }
    Item& At(int position) { return m_items.at(position); }
    const Item& At(int position) const { return m_items.at(position); }
    const std::vector<Item>& Items() const { return m_items; }

    // Searches submenus too; null when absent.
    Item* FindCommand(int id);

private:
    std::vector<Item> m_items;
};

}  // namespace vx::fw
