/*
 * Keeps a menu as two parallel lists, the item pointers and the model that is drawn, so that an
 * index means the same entry in both. Adding, copying and detaching items change both lists
 * together. Showing the popup tracks the model, which yields a command id, and the application's
 * menu list turns that id back into the item to run. The items are held as plain pointers, and
 * neither detaching one nor destroying the menu deletes it.
 */
#include "CVxAVMenu.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "CVxAVAppFrame.h"
#include "CVxAVMenuItem.h"
#include "CVxAVMenuItemIdPool.h"
#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/PopupMenu.h"

namespace {

constexpr size_t kMaxTitle = 255;

std::string AtomText(Atom atom)
{
    const char* text = atom == kNoAtom ? nullptr : VX_ENTRY(gCoreHFT, Core_AtomToString)(atom);
    return text ? text : "";
}

// The second search covers a menu that is not in the application's list, such as a copy still
// being filled.
bool IsPlaced(const CVxAVMenu& menu, unsigned id)
{
    return TheHostApplication().menus.FindMenuItemById(id) || CVxAVMenuList::FindMenuItemInMenu(&menu, id);
}

// A menu item's command state for the popup: its own procedures for its new command, the main
// window's routing for an existing one.
vx::fw::CommandState StateOf(int id)
{
    vx::fw::CommandState state(id);
    // With no main window, an existing command's state stays as it was constructed.
    if (CVxAVMenuItemIdPool::Contains(static_cast<unsigned>(id))) CVxAVMenuItem::UpdateMenuItemCommandUI(state);
    else if (CVxAVAppFrame* frame = CVxAVAppFrame::Main()) state = frame->QueryCommand(id);
    return state;
}

}  // namespace

std::unordered_set<const void*> CVxAVMenu::s_menus;

CVxAVMenu::CVxAVMenu()
{
    // IsMenu compares bare addresses, so the base-class address must go in here and the same one
    // must come out in the destructor.
    s_menus.insert(static_cast<const CVxAVMenuBase*>(this));
}

CVxAVMenu::~CVxAVMenu()
{
    s_menus.erase(static_cast<const CVxAVMenuBase*>(this));
}

void CVxAVMenu::Init(const char* title, const char* name, ASInt32 flags)
{
    m_title = VX_ENTRY(gCoreHFT, Core_AtomFromString)(title);
    m_name = VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
    m_flags = flags;
}

int CVxAVMenu::GetItemIndex(const CVxAVMenuItem* item) const
{
    // Matches by unique id, where IndexOfItem compares pointers.
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [item](const CVxAVMenuItem* i) { return i->GetItemId() == item->GetItemId(); });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

int CVxAVMenu::GetTitle(char* buffer, int size) const
{
    if (!buffer || size < 1) return 0;
    const std::string title = AtomText(m_title);
    // One byte is kept for the NUL: a title of 8 bytes and a size of 5 copy 4 bytes and answer 4.
    const size_t n = std::min(title.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, title.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

void CVxAVMenu::AddMenuItem(CVxAVMenuItem* item, int position)
{
    if (IsPlaced(*this, item->GetItemId())) return;
    const int count = GetItemCount();
    // With three items, position 1 inserts before the second, while -1, 3 and 9999 all give index
    // 3, the end.
    const int index = position >= 0 && position < count && position != kAppend ? position : count;
    m_items.insert(m_items.begin() + index, item);
    InsertItemInHMENU(item, index);
}

void CVxAVMenu::InsertItemInHMENU(CVxAVMenuItem* item, int position)
{
    using Menu = vx::fw::MenuModel;
    // Only the shown title is cut; the item keeps its full one.
    const std::wstring title = item->Title().substr(0, kMaxTitle);
    if (title == L"-") {
        m_shown.Insert(position, Menu::Separator());
    } else if (auto* submenu = static_cast<CVxAVMenu*>(item->GetSubmenu())) {
        // The shared pointer has no owner, so it counts and deletes nothing. The model belongs to
        // the submenu, which must outlive this entry.
        m_shown.Insert(position, Menu::Submenu(title, std::shared_ptr<vx::fw::MenuModel>(std::shared_ptr<void>(), &submenu->m_shown)));
    } else {
        // The icon is asked for by command when the menu is shown.
        m_shown.Insert(position, Menu::Command(static_cast<int>(item->GetCommandId()), title,
                                               item->GetIcon() ? static_cast<int>(item->GetCommandId()) : 0));
    }
    item->SetParentMenu(this);
}

CVxAVMenuItemBase* CVxAVMenu::DisplayPopUp(int x, int y)
{
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    if (m_items.empty() || !frame) return nullptr;
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(AtomText(m_title).c_str(), kPopupAction);
    // An empty bitmap stands for a command with no item in the menu list or an item with no icon.
    const auto icons = [](int command) {
        const CVxAVMenuItemBase* item = TheHostApplication().menus.FindMenuItemByCommand(static_cast<unsigned>(command));
        const vx::ribbon::RibbonImage* icon = item ? static_cast<const CVxAVMenuItem*>(item)->GetIcon() : nullptr;
        return icon ? wxBitmap(vx::ribbon::WxRibbonCanvas::ToWxImage(*icon)) : wxBitmap();
    };
    // The low 16 bits are read as signed, so 65526 becomes -10, a point left of or above the
    // screen origin.
    const wxPoint point(static_cast<ASInt16>(x), static_cast<ASInt16>(y));
    const int chosen = vx::fw::PopupMenu(m_shown, icons, &StateOf).Track(frame, frame->ScreenToClient(point));
    frame->Refresh();
    frame->Update();
    CVxAVMenuItemBase* found = chosen ? TheHostApplication().menus.FindMenuItemByCommand(static_cast<unsigned>(chosen)) : nullptr;
    auto* item = static_cast<CVxAVMenuItem*>(found);
    if (item) item->Execute();
    return item;
}

CVxAVMenu* CVxAVMenu::Copy() const
{
    const std::string title = AtomText(m_title);
    const std::string name = AtomText(m_name);
    CVxAVMenu* copy = FromHandle(VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)(title.c_str(), name.c_str(), m_flags));
    if (!copy) return nullptr;
    try {
        for (CVxAVMenuItem* item : m_items) {
            auto* made = CVxAVMenuItem::FromHandle(VX_ENTRY(gZevaDoriHFT, AVMenuItemCopy_Internal)(item->Handle()));
            if (!IsPlaced(*copy, made->GetItemId())) {
                copy->m_items.push_back(made);
                // The item is already counted: for the third one the count is 3 and the shown
                // index 2.
                copy->InsertItemInHMENU(made, copy->GetItemCount() - 1);
            }
            // Gives back the reference the copy came with. Release only counts down, so the
            // pointer in the new menu stays valid.
            made->Release();
        }
    } catch (...) {
        // An item that could not be copied: the partial copy goes, the error goes on.
        VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(copy->Handle());
        throw;
    }
    return copy;
}

bool CVxAVMenu::Acquire()
{
    // The count stops at 65535, and a refused caller holds no reference to release.
    if (m_references >= kMaxReferences) return false;
    ++m_references;
    return true;
}

void CVxAVMenu::Release()
{
    // Reaching zero destroys nothing here.
    if (m_references > 0) --m_references;
}

CVxAVMenuItemBase* CVxAVMenu::GetItemByIndex(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}

int CVxAVMenu::IndexOfItem(const CVxAVMenuItemBase* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

CVxAVMenuItemBase* CVxAVMenu::GetParentItem() const
{
    return m_parentItem;
}

void CVxAVMenu::DetachItemAt(int index)
{
    if (index < 0 || index >= GetItemCount()) return;
    // The parent link is cleared while the item can still be reached through the list; the item
    // itself lives on.
    m_items[static_cast<size_t>(index)]->SetParentMenu(nullptr);
    m_items.erase(m_items.begin() + index);
    // The same index must go from the model, or later entries would no longer line up with their
    // items.
    m_shown.RemoveAt(index);
}
