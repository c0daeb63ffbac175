// The application's top-level menus in menu-bar order, and the searches over the whole menu
// tree by item name, item id or command (an item with a submenu is searched through its
// submenu, not compared itself). The list does not own its menus until it removes them.
#pragma once

#include <functional>
#include <vector>

#include "CVxAVMenuBase.h"
#include "CVxAVMenuItemBase.h"

class CVxAVMenuList {
public:
    static constexpr int kAppend = 9999;

    int GetCount() const { return static_cast<int>(m_menus.size()); }
    // Null when the index is out of range.
    CVxAVMenuBase* GetMenuAt(int index) const;
    // The first listed menu with the menu's name; -1 when none.
    int GetMenuIndex(const CVxAVMenuBase* menu) const;
    // A menu with a parent item is not added; 9999, a negative index or one at or beyond the
    // count appends.
    void AddMenu(CVxAVMenuBase* menu, int index);

    CVxAVMenuBase* FindMenuByName(Atom name) const;
    CVxAVMenuItemBase* FindMenuItemByName(Atom name) const;
    CVxAVMenuItemBase* FindMenuItemById(unsigned id) const;
    CVxAVMenuItemBase* FindMenuItemByCommand(unsigned command) const;
    static CVxAVMenuItemBase* FindMenuItemByNameInMenu(const CVxAVMenuBase* menu, Atom name);
    static CVxAVMenuItemBase* FindMenuItemInMenu(const CVxAVMenuBase* menu, unsigned id);

    // Takes the item (and its submenu, emptied first) out of its menu and frees it.
    static void RemoveMenuItem(CVxAVMenuItemBase* item);
    // Frees the menu's items, then the menu.
    static void DestroySubmenu(CVxAVMenuBase* menu);
    // Frees the top-level menu's items, takes it out of the list and frees it.
    void RemoveMenu(CVxAVMenuBase* menu);

private:
    using ItemTest = std::function<bool(const CVxAVMenuItemBase&)>;
    static void RemoveItemAt(CVxAVMenuBase* menu, int index);
    CVxAVMenuItemBase* FindItem(const ItemTest& test) const;
    static CVxAVMenuItemBase* FindItemInMenu(const CVxAVMenuBase* menu, const ItemTest& test);

    std::vector<CVxAVMenuBase*> m_menus;
};

void InstallMenubarEntries();
