// What the application's menu list reads of a viewer menu item. The main window's menu-item
// class derives from it; an item handle (AVMenuItem) is the address of this base. Deleting an
// item releases its resources (texts, icon, shortcut, id).
#pragma once

#include "tables/ViewerRecords.h"

class CVxAVMenuBase;

class CVxAVMenuItemBase {
public:
    virtual ~CVxAVMenuItemBase() = default;

    AVMenuItem Handle() { return reinterpret_cast<AVMenuItem>(this); }
    static CVxAVMenuItemBase* FromHandle(AVMenuItem item) { return reinterpret_cast<CVxAVMenuItemBase*>(item); }

    virtual Atom GetName() const = 0;
    // Null when the item has none.
    virtual CVxAVMenuBase* GetSubmenu() const = 0;
    virtual CVxAVMenuBase* GetParentMenu() const = 0;
    virtual unsigned GetItemId() const = 0;
    virtual unsigned GetCommandId() const = 0;
};
