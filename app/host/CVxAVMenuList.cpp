/*
 * Keeps the top-level menus of the menu bar in order, searches them and their submenus for items,
 * and takes menus and items apart. The list holds plain pointers, so a menu has to leave it before
 * it is deleted. The searches share one depth-first walk and differ only in their test; the
 * removals share RemoveItemAt, which calls DestroySubmenu and is called back by it until the whole
 * subtree is gone. The entries at the end offer the list of the one host application to callers by
 * handle.
 */
#include "CVxAVMenuList.h"

#include <algorithm>

#include "HostApplication.h"
#include "TypedHostEntry.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

CVxAVMenuBase* CVxAVMenuList::GetMenuAt(int index) const
{
    return index >= 0 && index < GetCount() ? m_menus[static_cast<size_t>(index)] : nullptr;
}

// Compares names, not addresses, so another menu object with the same name also gives an index,
// that of the first match.
int CVxAVMenuList::GetMenuIndex(const CVxAVMenuBase* menu) const
{
    if (!menu) return -1;
    const auto found = std::find_if(m_menus.begin(), m_menus.end(),
                                    [menu](const CVxAVMenuBase* m) { return m->GetName() == menu->GetName(); });
    return found == m_menus.end() ? -1 : static_cast<int>(found - m_menus.begin());
}

void CVxAVMenuList::AddMenu(CVxAVMenuBase* menu, int index)
{
    // A menu that hangs below an item is not a top-level menu and stays out of the list.
    if (!menu || menu->GetParentItem()) return;
    // With three menus, index 1 inserts before the second, while 3 or -1 appends.
    const bool inside = index >= 0 && index < GetCount() && index != kAppend;
    m_menus.insert(inside ? m_menus.begin() + index : m_menus.end(), menu);
}

CVxAVMenuBase* CVxAVMenuList::FindMenuByName(Atom name) const
{
    const auto found =
        std::find_if(m_menus.begin(), m_menus.end(), [name](const CVxAVMenuBase* m) { return m->GetName() == name; });
    return found == m_menus.end() ? nullptr : *found;
}

// Goes depth first and returns the first match. An item with a submenu is not tested itself, only
// what lies below it, so such an item can't be found by its name, id or command.
CVxAVMenuItemBase* CVxAVMenuList::FindItemInMenu(const CVxAVMenuBase* menu, const ItemTest& test)
{
    if (!menu) return nullptr;
    for (int i = 0; i < menu->GetItemCount(); ++i) {
        CVxAVMenuItemBase* item = menu->GetItemByIndex(i);
        if (!item) break;
        if (const CVxAVMenuBase* submenu = item->GetSubmenu()) {
            if (CVxAVMenuItemBase* found = FindItemInMenu(submenu, test)) return found;
        } else if (test(*item)) {
            return item;
        }
    }
    return nullptr;
}

CVxAVMenuItemBase* CVxAVMenuList::FindItem(const ItemTest& test) const
{
    for (const CVxAVMenuBase* menu : m_menus)
        if (CVxAVMenuItemBase* found = FindItemInMenu(menu, test)) return found;
    return nullptr;
}

CVxAVMenuItemBase* CVxAVMenuList::FindMenuItemByName(Atom name) const
{
    return FindItem([name](const CVxAVMenuItemBase& item) { return item.GetName() == name; });
}

CVxAVMenuItemBase* CVxAVMenuList::FindMenuItemById(unsigned id) const
{
    return FindItem([id](const CVxAVMenuItemBase& item) { return item.GetItemId() == id; });
}

CVxAVMenuItemBase* CVxAVMenuList::FindMenuItemByCommand(unsigned command) const
{
    return FindItem([command](const CVxAVMenuItemBase& item) { return item.GetCommandId() == command; });
}

CVxAVMenuItemBase* CVxAVMenuList::FindMenuItemByNameInMenu(const CVxAVMenuBase* menu, Atom name)
{
    return FindItemInMenu(menu, [name](const CVxAVMenuItemBase& item) { return item.GetName() == name; });
}

CVxAVMenuItemBase* CVxAVMenuList::FindMenuItemInMenu(const CVxAVMenuBase* menu, unsigned id)
{
    return FindItemInMenu(menu, [id](const CVxAVMenuItemBase& item) { return item.GetItemId() == id; });
}

// The index must be valid, since the item is used without a null test. The submenu goes first,
// while the item can still name it, and the item leaves its menu before it is deleted, so the menu
// is not left with a dead pointer. Deleting an item must not free its submenu, which is already
// gone here.
void CVxAVMenuList::RemoveItemAt(CVxAVMenuBase* menu, int index)
{
    CVxAVMenuItemBase* item = menu->GetItemByIndex(index);
    if (CVxAVMenuBase* submenu = item->GetSubmenu()) DestroySubmenu(submenu);
    menu->DetachItemAt(index);
    delete item;
}

void CVxAVMenuList::RemoveMenuItem(CVxAVMenuItemBase* item)
{
    if (!item) return;
    CVxAVMenuBase* parent = item->GetParentMenu();
    const int index = parent ? parent->IndexOfItem(item) : -1;
    // An item with no parent, or one its parent does not list, has nothing to be detached from and
    // is deleted directly below.
    if (index >= 0) {
        RemoveItemAt(parent, index);
        return;
    }
    if (CVxAVMenuBase* submenu = item->GetSubmenu()) DestroySubmenu(submenu);
    delete item;
}

// Each pass detaches the item at index 0, so the next one moves up and the loop ends with an empty
// menu.
void CVxAVMenuList::DestroySubmenu(CVxAVMenuBase* menu)
{
    while (menu->GetItemByIndex(0)) RemoveItemAt(menu, 0);
    delete menu;
}

void CVxAVMenuList::RemoveMenu(CVxAVMenuBase* menu)
{
    if (!menu) return;
    while (menu->GetItemByIndex(0)) RemoveItemAt(menu, 0);
    // The menu itself leaves the list, not another one that bears its name.
    std::erase(m_menus, menu);
    // Deleted only after the erase, because the searches by name call GetName on the pointers in
    // the list.
    delete menu;
}

namespace {

CVxAVMenuList& Menus()
{
    return TheHostApplication().menus;
}

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

AVMenu AVMenubarAcquireMenuByName_Internal(const char* name)
{
    CVxAVMenuBase* menu = name ? Menus().FindMenuByName(AtomOf(name)) : nullptr;
    // The two entries that look up by name return an acquired handle, whereas
    // AVMenubarGetMenuByIndex_Internal returns the plain one. A null or unknown name gives null.
    return menu ? VX_ENTRY(gZevaDoriHFT, AVMenuAcquire_Internal)(menu->Handle()) : nullptr;
}

AVMenuItem AVMenubarAcquireMenuItemByName_Internal(const char* name)
{
    CVxAVMenuItemBase* item = name ? Menus().FindMenuItemByName(AtomOf(name)) : nullptr;
    return item ? VX_ENTRY(gZevaDoriHFT, AVMenuItemAcquire_Internal)(item->Handle()) : nullptr;
}

void AVMenubarAddMenu_Internal(AVMenu menu, ASInt32 index)
{
    Menus().AddMenu(CVxAVMenuBase::FromHandle(menu), index);
}

ASInt32 AVMenubarGetMenuIndex_Internal(AVMenu menu)
{
    return Menus().GetMenuIndex(CVxAVMenuBase::FromHandle(menu));
}

ASInt32 AVMenubarGetNumMenus_Internal()
{
    return Menus().GetCount();
}

AVMenu AVMenubarGetMenuByIndex_Internal(ASInt32 index)
{
    CVxAVMenuBase* menu = Menus().GetMenuAt(index);
    return menu ? menu->Handle() : nullptr;
}

}  // namespace

void InstallMenubarEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVMenubarAcquireMenuByName_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenubarAcquireMenuItemByName_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenubarAddMenu_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenubarGetMenuIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenubarGetNumMenus_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenubarGetMenuByIndex_Internal);
}
