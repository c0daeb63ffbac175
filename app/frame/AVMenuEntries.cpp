/*
 * Bridges the handle-based menu calls of plug-ins to the CVxAVMenu and CVxAVMenuItem objects
 * behind them. An entry turns its handle into an object, forwards the call and turns an object it
 * gets back into a handle again. Handles are counted: the New, Acquire and GetNth entries give the
 * caller a reference, which the Release entries give back. The narrow-text and shorter creation
 * entries funnel into one full creation entry, reached through the host table. InstallMenuEntries
 * puts the functions into that table.
 */
#include "AVMenuEntries.h"

#include <cstring>
#include <memory>
#include <string>

#include "CVxAVMenu.h"
#include "CVxAVMenuItem.h"
#include "FrameEntryArgs.h"
#include "host/HostApplication.h"
#include "host/HostTables.h"
#include "host/ProgramModuleScope.h"
#include "host/TypedHostEntry.h"
#include "Converters/CCT2ASText.h"
#include "VxGuard.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using frame_entry::Ansi;
using frame_entry::RaiseBadParameter;
using frame_entry::Wide;

// Null for a handle whose menu is gone (a plug-in may release a menu it removed).
CVxAVMenu* Menu(AVMenu menu)
{
    return CVxAVMenu::IsMenu(menu) ? CVxAVMenu::FromHandle(menu) : nullptr;
}

CVxAVMenuItem* Item(AVMenuItem item)
{
    return CVxAVMenuItem::FromHandle(item);
}

// Menus.

AVMenu AVMenuNew_Internal(const char* title, const char* name, ASInt32 flags)
{
    // Both texts are required; without either one no menu is made and the caller gets null, not an
    // exception.
    if (!title || !name) return nullptr;
    // The smart pointer owns the menu until the last line, so an exception out of Init or Acquire
    // does not leak it. After release() the reference taken by Acquire is the caller's, to be
    // given back with AVMenuRelease_Internal.
    auto menu = std::make_unique<CVxAVMenu>();
    menu->Init(title, name, flags);
    menu->Acquire();
    return menu.release()->Handle();
}

// Gives the same handle back only when the reference was really taken, so a null result means
// there is nothing to release later.
AVMenu AVMenuAcquire_Internal(AVMenu menu)
{
    return Menu(menu) && Menu(menu)->Acquire() ? menu : nullptr;
}

void AVMenuRelease_Internal(AVMenu menu)
{
    if (Menu(menu)) Menu(menu)->Release();
}

void AVMenuRemove_Internal(AVMenu menu)
{
    TheHostApplication().menus.RemoveMenu(Menu(menu));
}

Atom AVMenuGetName_Internal(AVMenu menu)
{
    return Menu(menu) ? Menu(menu)->GetName() : 0;
}

ASInt32 AVMenuGetTitle_Internal(AVMenu menu, char* buffer, ASInt32 size)
{
    // A menu that is gone answers 0 before the buffer is looked at, so a bad buffer raises only
    // for a live menu.
    if (!Menu(menu)) return 0;
    if (!buffer || size < 1) RaiseBadParameter("AVMenuGetTitle_Internal");
    return Menu(menu)->GetTitle(buffer, size);
}

ASInt32 AVMenuGetNumMenuItems_Internal(AVMenu menu)
{
    return Menu(menu) ? Menu(menu)->GetItemCount() : 0;
}

// The item comes back with a reference added through the acquire entry, so the caller has to
// release it. No menu, no item at that index or a failed acquire gives null.
AVMenuItem AVMenuGetNthMenuItem_Internal(AVMenu menu, ASInt32 index)
{
    CVxAVMenuItemBase* item = Menu(menu) ? Menu(menu)->GetItemByIndex(index) : nullptr;
    return item ? VX_ENTRY(gZevaDoriHFT, AVMenuItemAcquire_Internal)(item->Handle()) : nullptr;
}

// -1 stands for no such position, also when the menu or the item itself is missing; 0 is a real
// index.
ASInt32 AVMenuGetMenuItemIndex_Internal(AVMenu menu, AVMenuItem item)
{
    return Menu(menu) && Item(item) ? Menu(menu)->GetItemIndex(Item(item)) : -1;
}

// Climbs one level, and the kind of handle changes with each step: a menu gives the item that
// opens it, an item gives the menu that holds it. From an item in a submenu, the first call gives
// the submenu, the second the item it hangs from, the third the menu around that. No reference is
// added here.
void* AVMenuGetParent_Internal(void* menuOrItem)
{
    if (!menuOrItem) return nullptr;
    if (CVxAVMenu::IsMenu(menuOrItem)) {
        CVxAVMenuItemBase* parent = static_cast<CVxAVMenuBase*>(menuOrItem)->GetParentItem();
        return parent ? parent->Handle() : nullptr;
    }
    // What IsMenu does not recognise is taken for an item without a further check, so the caller
    // must pass a live menu or item.
    CVxAVMenuBase* parent = static_cast<CVxAVMenuItemBase*>(menuOrItem)->GetParentMenu();
    return parent ? parent->Handle() : nullptr;
}

void AVMenuAddMenuItem_Internal(AVMenu menu, AVMenuItem item, ASInt32 position)
{
    if (Menu(menu) && Item(item)) Menu(menu)->AddMenuItem(Item(item), position);
}

AVMenu AVMenuCopy_Internal(AVMenu menu)
{
    CVxAVMenu* copy = Menu(menu) ? Menu(menu)->Copy() : nullptr;
    return copy ? copy->Handle() : nullptr;
}

AVMenuItem AVMenuShowPopup_Internal(AVMenu menu, ASInt32 x, ASInt32 y, ASInt32, ASInt32)
{
    // Only a menu that has an index in the menu bar is shown; -1 from that lookup ends the call
    // with null, the same answer as when nothing was chosen.
    if (!Menu(menu) || VX_ENTRY(gZevaDoriHFT, AVMenubarGetMenuIndex_Internal)(menu) == -1) return nullptr;
    // Stays in force until the return, so it covers the whole time the popup is up.
    ProgramModuleScope scope;
    CVxAVMenuItemBase* chosen = Menu(menu)->DisplayPopUp(x, y);
    return chosen ? chosen->Handle() : nullptr;
}

// Menu items.

AVMenuItem AVMenuItemNewFromIDWithASText_Internal(ASText title, const char* name, AVMenu submenu, ASInt32, char key,
                                                  ASInt16 modifiers, void* icon, void* owner, ASInt32 commandId)
{
    // The other item creation entries end up here. The unnamed number in the parameters is
    // ignored; callers in this file pass 0.
    auto item = std::make_unique<CVxAVMenuItem>();
    bool made = false;
    // An exception from New is logged and then treated like a plain false, so the caller sees a
    // single kind of failure.
    try {
        made = item->New(Wide(title), name, Menu(submenu), key, modifiers, static_cast<vx::ribbon::RibbonImage*>(icon),
                         owner, commandId);
    } catch (...) {
        vx::LogHandledException("CVxAVMenuItem", "AVMenuItemNewFromIDWithASText_Internal", __LINE__);
    }
    if (!made) {
        // The half-made item is freed before raising, so its release does not depend on how the
        // raise leaves this function.
        item.reset();
        frame_entry::RaiseCannotCreate("Cannot create new menu item.", "AVMenuItemNewFromIDWithASText_Internal");
    }
    item->Acquire();
    return item.release()->Handle();
}

AVMenuItem AVMenuItemNewFromID_Internal(const char* title, const char* name, AVMenu submenu, char key,
                                        ASInt16 modifiers, void* icon, void* owner, ASInt32 commandId)
{
    // The narrow title is widened and wrapped as an ASText, which must live until the creation
    // entry returns; as a local it does, and it is freed afterwards.
    const CCT2ASText text(Ansi(title).c_str());
    return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromIDWithASText_Internal)(text.Get(), name, submenu, 0, key, modifiers,
                                                                         icon, owner, commandId);
}

// First link of a chain: this adds kNewCommand as the command id, AVMenuItemNewFromID_Internal
// converts the title, and the ASText entry makes the item.
AVMenuItem AVMenuItemNew_Internal(const char* title, const char* name, AVMenu submenu, char key, ASInt16 modifiers,
                                  void* icon, void* owner)
{
    return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromID_Internal)(title, name, submenu, key, modifiers, icon, owner,
                                                                 CVxAVMenuItem::kNewCommand);
}

AVMenuItem AVMenuItemNewWithASText_Internal(ASText title, const char* name, AVMenu submenu, ASInt32, char key,
                                            ASInt16 modifiers, void* icon, void* owner)
{
    return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromIDWithASText_Internal)(title, name, submenu, 0, key, modifiers, icon,
                                                                         owner, CVxAVMenuItem::kNewCommand);
}

AVMenuItem AVMenuItemAcquire_Internal(AVMenuItem item)
{
    return Item(item) && Item(item)->Acquire() ? item : nullptr;
}

void AVMenuItemRelease_Internal(AVMenuItem item)
{
    if (Item(item)) Item(item)->Release();
}

void AVMenuItemRemove_Internal(AVMenuItem item)
{
    CVxAVMenuList::RemoveMenuItem(Item(item));
}

Atom AVMenuItemGetName_Internal(AVMenuItem item)
{
    return Item(item) ? Item(item)->GetName() : kNoAtom;
}

void AVMenuItemGetTitleAsASText_Internal(AVMenuItem item, ASText title)
{
    // Raises instead of ignoring a null, and AVMenuItemGetTitle_Internal relies on that for its
    // own null item.
    if (!Item(item) || !title) RaiseBadParameter("AVMenuItemGetTitleAsASText_Internal");
    VX_ENTRY(gASExtraHFT, ASExtra_TextSetUnicode)(title, Item(item)->Title().c_str());
}

ASInt32 AVMenuItemGetTitle_Internal(AVMenuItem item, char* buffer, ASInt32 size)
{
    // A null item is refused by the title entry below.
    if (!buffer && size > 0) RaiseBadParameter("AVMenuItemGetTitle_Internal");
    // Starts as an empty text that the title entry fills in; the bytes are then read back from it.
    const CCT2ASText title(L"");
    VX_ENTRY(gZevaDoriHFT, AVMenuItemGetTitleAsASText_Internal)(item, title.Get());
    const char* text = VX_ENTRY(gASExtraHFT, ASExtra_TextGetString)(title.Get(), 0);
    // A null string counts as an empty title, giving a result of 0. The result is the full length
    // in bytes, not the number copied: for "Open" it is 4 whatever the size, and a null buffer
    // with size 0 just asks for it.
    const std::string bytes = text ? text : "";
    if (buffer && size > 0) std::strncpy(buffer, bytes.c_str(), static_cast<size_t>(size));
    return static_cast<ASInt32>(bytes.size());
}

void AVMenuItemSetTitle_Internal(AVMenuItem item, const char* title)
{
    if (!Item(item)) RaiseBadParameter("AVMenuItemSetTitle_Internal");
    Item(item)->SetTitle(Ansi(title));
}

void AVMenuItemSetTitleWithASText_Internal(AVMenuItem item, ASText title)
{
    if (!Item(item) || !title) RaiseBadParameter("AVMenuItemSetTitleWithASText_Internal");
    Item(item)->SetTitle(Wide(title));
}

// Shared by the four procedure setters; the member pointer picks the field. Procedure and client
// data are replaced together, so a new procedure is not left paired with old data. A missing item
// is ignored.
template <class Proc>
void SetProcedure(AVMenuItem item, RibbonProcedure<Proc> CVxAVMenuItem::*member, Proc proc, void* clientData)
{
    if (Item(item)) Item(item)->*member = {proc, clientData};
}

void AVMenuItemSetExecuteProc_Internal(AVMenuItem item, AVExecuteProc proc, void* clientData)
{
    SetProcedure(item, &CVxAVMenuItem::execute, proc, clientData);
}

void AVMenuItemSetComputeEnabledProc_Internal(AVMenuItem item, AVComputeProc proc, void* clientData)
{
    SetProcedure(item, &CVxAVMenuItem::computeEnabled, proc, clientData);
}

void AVMenuItemSetComputeMarkedProc_Internal(AVMenuItem item, AVComputeProc proc, void* clientData)
{
    SetProcedure(item, &CVxAVMenuItem::computeMarked, proc, clientData);
}

void AVMenuItemSetExtraProc_Internal(AVMenuItem item, AVComputeProc proc, void* clientData)
{
    SetProcedure(item, &CVxAVMenuItem::extra, proc, clientData);
}

// The submenu comes back with a reference of its own, to be given back with
// AVMenuRelease_Internal. An item without a submenu gives null.
AVMenu AVMenuItemAcquireSubmenu_Internal(AVMenuItem item)
{
    CVxAVMenuBase* submenu = Item(item) ? Item(item)->GetSubmenu() : nullptr;
    return submenu ? VX_ENTRY(gZevaDoriHFT, AVMenuAcquire_Internal)(submenu->Handle()) : nullptr;
}

// A missing item counts as enabled here, while AVMenuItemIsMarked_Internal counts it as unmarked.
ASInt32 AVMenuItemIsEnabled_Internal(AVMenuItem item)
{
    return !Item(item) || Item(item)->IsEnabled();
}

ASInt32 AVMenuItemIsMarked_Internal(AVMenuItem item)
{
    return Item(item) && Item(item)->IsMarked();
}

void AVMenuItemExecute_Internal(AVMenuItem item)
{
    if (Item(item)) Item(item)->Execute();
}

AVMenuItem AVMenuItemCopy_Internal(AVMenuItem item)
{
    return Item(item) ? Item(item)->Copy()->Handle() : nullptr;
}

ASInt32 AVMenuItemQueryExtraProc_Internal(AVMenuItem item)
{
    return Item(item) ? Item(item)->QueryExtra() : 0;
}

// Takes no arguments and does nothing; it exists to give its table slot something to call.
void AVMenuItemStub_Internal() {}

void AVMenuItemSetName_Internal(AVMenuItem item, Atom name)
{
    if (Item(item)) Item(item)->SetName(name);
}

// The type comes from the tool's own callback; a null tool or one without the callback gives
// kNoAtom.
Atom AVToolGetType_Internal(AVTool tool)
{
    return tool && tool->GetType ? tool->GetType(tool) : kNoAtom;
}

}  // namespace

// The functions above have internal linkage, so callers in other files reach them through this
// table. A new entry needs its line here as well as its function.
void InstallMenuEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVMenuNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuAcquire_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuRelease_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuRemove_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuGetName_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuGetTitle_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuGetNumMenuItems_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuGetNthMenuItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuGetMenuItemIndex_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuGetParent_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuAddMenuItem_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemNew_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemAcquire_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemRelease_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemRemove_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemGetName_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemGetTitle_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetTitle_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetExecuteProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetComputeEnabledProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetComputeMarkedProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetExtraProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemAcquireSubmenu_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemIsEnabled_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemIsMarked_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemExecute_Internal);
    VX_SET_TYPED_ENTRY(t, AVToolGetType_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuCopy_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuShowPopup_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemNewWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemGetTitleAsASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetTitleWithASText_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemCopy_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemQueryExtraProc_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemNewFromID_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemStub_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemSetName_Internal);
    VX_SET_TYPED_ENTRY(t, AVMenuItemNewFromIDWithASText_Internal);
}
