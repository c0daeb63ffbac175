// A viewer menu: its items in display order beside the menu shown for them (each item's title
// as it was when it went in), a name and title held as atoms, flags, a reference count and the
// item whose submenu it is. Menus are shown as popups; the application's menu list finds items
// by name or command.
#pragma once

#include <unordered_set>
#include <vector>

#include "host/CVxAVMenuBase.h"
#include "model/MenuModel.h"

class CVxAVMenuItem;

class CVxAVMenu : public CVxAVMenuBase {
public:
    static constexpr int kMaxReferences = 0xFFFF;
    static constexpr int kAppend = 9999;
    static constexpr ASInt32 kPopupAction = 3;

    CVxAVMenu();
    ~CVxAVMenu() override;
    CVxAVMenu(const CVxAVMenu&) = delete;
    CVxAVMenu& operator=(const CVxAVMenu&) = delete;

    static CVxAVMenu* FromHandle(AVMenu menu) { return static_cast<CVxAVMenu*>(CVxAVMenuBase::FromHandle(menu)); }

    // Whether the address is a menu that exists (a handle may be a menu or an item).
    static bool IsMenu(const void* object) { return s_menus.count(object) != 0; }

    void Init(const char* title, const char* name, ASInt32 flags);
    // Index of the item with the same unique id; -1 when absent.
    int GetItemIndex(const CVxAVMenuItem* item) const;
    // Writes at most size - 1 bytes of the title and a NUL; answers the bytes written.
    int GetTitle(char* buffer, int size) const;
    // Nothing when an item with the same unique id is in any menu already; 9999 or a position
    // past the end appends.
    void AddMenuItem(CVxAVMenuItem* item, int position);
    void InsertItemInHMENU(CVxAVMenuItem* item, int position);
    // Shows the menu at a screen point; the chosen item has run when it is answered. Null when
    // nothing was chosen or the menu is empty.
    CVxAVMenuItemBase* DisplayPopUp(int x, int y) override;
    // A new menu of copies of the items; null when none could be made.
    CVxAVMenu* Copy() const;
    const vx::fw::MenuModel& Shown() const { return m_shown; }

    bool Acquire();
    void Release();
    int References() const { return m_references; }
    void SetParentItem(CVxAVMenuItem* item) { m_parentItem = item; }

    // CVxAVMenuBase.
    Atom GetName() const override { return m_name; }
    int GetItemCount() const override { return static_cast<int>(m_items.size()); }
    CVxAVMenuItemBase* GetItemByIndex(int index) const override;
    int IndexOfItem(const CVxAVMenuItemBase* item) const override;
    CVxAVMenuItemBase* GetParentItem() const override;
    void DetachItemAt(int index) override;

private:
    static std::unordered_set<const void*> s_menus;

    int m_references = 0;
    Atom m_title = kNoAtom;
    Atom m_name = kNoAtom;
    ASInt32 m_flags = 0;
    CVxAVMenuItem* m_parentItem = nullptr;
    std::vector<CVxAVMenuItem*> m_items;
    vx::fw::MenuModel m_shown;
};
