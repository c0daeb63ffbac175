// What the application's menu list reads and changes of a viewer menu. The main window's menu
// class derives from it; a menu handle (AVMenu) is the address of this base.
#pragma once

#include "tables/ViewerRecords.h"

class CVxAVMenuItemBase;

class CVxAVMenuBase {
public:
    virtual ~CVxAVMenuBase() = default;

    AVMenu Handle() { return reinterpret_cast<AVMenu>(this); }
    static CVxAVMenuBase* FromHandle(AVMenu menu) { return reinterpret_cast<CVxAVMenuBase*>(menu); }

    virtual Atom GetName() const = 0;
    virtual int GetItemCount() const = 0;
    // Null when the index is out of range.
    virtual CVxAVMenuItemBase* GetItemByIndex(int index) const = 0;
    // The index of this very item; -1 when it is not in the menu.
    virtual int IndexOfItem(const CVxAVMenuItemBase* item) const = 0;
    // The item whose submenu this is; null for a top-level menu.
    virtual CVxAVMenuItemBase* GetParentItem() const = 0;
    // Takes the item at the index out of the menu and of the menu shown; the item is not freed.
    virtual void DetachItemAt(int index) = 0;
    // Shows the menu at a screen point and runs the chosen item; null when nothing was chosen.
    virtual CVxAVMenuItemBase* DisplayPopUp(int x, int y) = 0;
};
