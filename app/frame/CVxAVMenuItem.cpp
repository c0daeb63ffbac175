/*
 * Creates menu items, runs them and answers their state. New takes a unique id from the pool,
 * settles the command and may add a shortcut to the main window's table; ReleaseResources undoes
 * the shortcut and returns the id. A command id in the pool's range is served by the item's own
 * procedures, and any other is routed to the main window. The static functions work from the
 * window's side: they take a command id, search the application's menus for its item, then run it
 * or report its state.
 */
#include "CVxAVMenuItem.h"

#include <algorithm>
#include <cwctype>

#include "services/CKMHandler.h"
#include "CVxAVAppFrame.h"
#include "CVxAVMenu.h"
#include "CVxAVMenuItemIdPool.h"
#include "CVxAVRibbonShortcut.h"
#include "Converters/CCT2ASText.h"
#include "host/HostApplication.h"
#include "host/ProgramModuleScope.h"
#include "Utf8.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVMenuItem";
constexpr ASInt32 kExecuteAction = 4;

// Null while there is no main window, so callers must test it.
vx::fw::AcceleratorTable* ShortcutTable()
{
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    return frame ? &frame->Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable) : nullptr;
}

// The resource string of a command: what follows its first line feed.
std::wstring CommandTitle(std::uint32_t command)
{
    ProgramModuleScope scope;
    const std::wstring text = vx::fw::ModuleState::String(static_cast<int>(command));
    // A string such as "Opens a file\nOpen" gives "Open"; one without a line feed is used whole.
    const size_t feed = text.find(L'\n');
    return feed == std::wstring::npos ? text : text.substr(feed + 1);
}

// Writes topMenu only when an item is found, so callers test the item before using the menu.
CVxAVMenuItem* FindInMenus(std::uint32_t id, CVxAVMenuBase** topMenu)
{
    const CVxAVMenuList& menus = TheHostApplication().menus;
    for (int i = 0; i < menus.GetCount(); ++i)
        if (CVxAVMenuItemBase* found = CVxAVMenuList::FindMenuItemInMenu(menus.GetMenuAt(i), id)) {
            *topMenu = menus.GetMenuAt(i);
            return static_cast<CVxAVMenuItem*>(found);
        }
    return nullptr;
}

}  // namespace

CVxAVMenuItem::~CVxAVMenuItem()
{
    ReleaseResources();
}

bool CVxAVMenuItem::New(const std::wstring& title, const char* name, CVxAVMenu* submenu, char key, ASInt16 modifiers,
                        vx::ribbon::RibbonImage* icon, void* owner, ASInt32 commandId)
{
    // A null and an empty name both become kNoAtom, which Copy turns back into an empty name.
    m_name = name && *name ? VX_ENTRY(gCoreHFT, Core_AtomFromString)(name) : kNoAtom;
    m_submenu = submenu;
    // Taken before the id is requested, so the item owns the icon even when New answers false.
    m_icon.reset(icon);
    m_owner = owner;
    const std::optional<unsigned> id = CVxAVMenuItemIdPool::Take();
    if (!id) return false;
    m_itemId = *id;
    if (commandId == kNewCommand) {
        // The two ids are equal for a new command, which lets the window's command id serve as the
        // unique id in a menu search.
        m_commandId = m_itemId;
        m_title = title;
    } else {
        m_commandId = static_cast<unsigned>(commandId);
        m_title = title.empty() ? CommandTitle(m_commandId) : title;
    }
    if (submenu) submenu->SetParentItem(this);
    // The result is not used: an item whose shortcut could not be added is still created.
    if (key != 0) MenuItemSetShortcut(key, modifiers, m_commandId);
    return true;
}

bool CVxAVMenuItem::MenuItemSetShortcut(char key, ASInt16 modifiers, std::uint32_t command)
{
    try {
        vx::fw::AcceleratorTable* table = ShortcutTable();
        if (!table) return false;
        // Upper case first, so that no letter is taken for a function key.
        const auto upper = static_cast<ASInt32>(std::towupper(static_cast<wint_t>(static_cast<signed char>(key))));
        // A 'p' is 112, which is also the Windows key code of F1; in upper case it is 80. The
        // accelerator is kept so that ReleaseResources can remove the same one.
        m_shortcut = CVxAVRibbonShortcut::Make(command, upper, modifiers);
        table->Add(*m_shortcut);
        return true;
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVMenuItem::MenuItemSetShortcut", __LINE__);
        return false;
    }
}

int CVxAVMenuItem::GetTitle(wchar_t* buffer, int count) const
{
    const int length = static_cast<int>(m_title.size());
    // A count of 0 asks for the full length. For "Print", a count of 4 copies "Pri" and a NUL and
    // answers 3; a null buffer gives the same answer without writing.
    if (count == 0) return length;
    const int used = std::min(length, count - 1);
    if (buffer) {
        m_title.copy(buffer, static_cast<size_t>(used));
        buffer[used] = L'\0';
    }
    return used;
}

CVxAVMenuItem* CVxAVMenuItem::Copy() const
{
    AVMenu submenu = m_submenu ? VX_ENTRY(gZevaDoriHFT, AVMenuCopy_Internal)(m_submenu->Handle()) : nullptr;
    // Differing ids mean an existing command, which the copy shares. Otherwise kNewCommand makes
    // the copy's command follow its own fresh id.
    const ASInt32 command = m_commandId != m_itemId ? static_cast<ASInt32>(m_commandId) : kNewCommand;
    auto* icon = m_icon ? new vx::ribbon::RibbonImage(*m_icon) : nullptr;
    const std::string name = m_name == kNoAtom ? std::string() : VX_ENTRY(gCoreHFT, Core_AtomToString)(m_name);
    const CCT2ASText title(m_title.c_str());
    CVxAVMenuItem* copy = nullptr;
    try {
        copy = FromHandle(VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromIDWithASText_Internal)(
            title.Get(), name.c_str(), submenu, 0, 0, 0, icon, m_owner, command));
    } catch (...) {
        // No item holds the submenu copy.
        if (submenu) VX_ENTRY(gZevaDoriHFT, AVMenuRemove_Internal)(submenu);
        throw;
    }
    // The procedures are not among the creation arguments, so they are carried over here; the copy
    // calls them with the same client data.
    copy->computeEnabled = computeEnabled;
    copy->computeMarked = computeMarked;
    copy->extra = extra;
    copy->execute = execute;
    return copy;
}

void CVxAVMenuItem::Execute()
{
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(vx::Utf8::FromWide(m_title, vx::Utf8Policy::Replace).c_str(), kExecuteAction);
    // Tests the command id, not the unique id, since an item for an existing command also has a
    // unique id from the pool. A new command without a procedure does nothing.
    if (CVxAVMenuItemIdPool::Contains(m_commandId)) {
        if (execute) execute.proc(execute.clientData);
        return;
    }
    // The item's own record above is the only one: the command is not logged again as a
    // ribbon command.
    if (CVxAVAppFrame* frame = CVxAVAppFrame::Main())
        frame->RouteCommand({static_cast<int>(m_commandId), vx::fw::CommandOrigin::Mouse});
}

void CVxAVMenuItem::ReleaseResources()
{
    m_icon.reset();
    if (m_shortcut) {
        // Without a main window there is no table to clean, and only the item's own record is
        // dropped.
        if (vx::fw::AcceleratorTable* table = ShortcutTable()) table->Remove(*m_shortcut);
        m_shortcut.reset();
    }
    if (m_itemId) CVxAVMenuItemIdPool::Give(m_itemId);
    // Zero marks the id as returned. The destructor may run this after an explicit call, when the
    // pool could already have given that id to another item.
    m_itemId = 0;
}

bool CVxAVMenuItem::Acquire()
{
    if (m_references >= kMaxReferences) return false;
    ++m_references;
    return true;
}

void CVxAVMenuItem::Release()
{
    // Stops at zero and deletes nothing.
    if (m_references > 0) --m_references;
}

bool CVxAVMenuItem::IsEnabled() const
{
    // Without a procedure an item is enabled, unmarked in IsMarked, and answers 1 in QueryExtra.
    return !computeEnabled || computeEnabled.proc(computeEnabled.clientData) != 0;
}

bool CVxAVMenuItem::IsMarked() const
{
    return computeMarked && computeMarked.proc(computeMarked.clientData) != 0;
}

ASInt32 CVxAVMenuItem::QueryExtra() const
{
    return extra ? extra.proc(extra.clientData) : 1;
}

CVxAVMenuBase* CVxAVMenuItem::GetSubmenu() const
{
    return m_submenu;
}

CVxAVMenuBase* CVxAVMenuItem::GetParentMenu() const
{
    return m_parent;
}

void CVxAVMenuItem::ExecuteMenuItemCommand(std::uint32_t command)
{
    CVxAVMenuBase* top = nullptr;
    CVxAVMenuItem* item = FindInMenus(command, &top);
    if (!item) return;
    VX_ENTRY(gZevaDoriHFT, AVMenuItemExecute_Internal)(item->Handle());
    CKMHandler::Instance().RecordButtonEvent(top->GetName());
}

void CVxAVMenuItem::UpdateMenuItemCommandUI(vx::fw::CommandState& state)
{
    CVxAVMenuBase* top = nullptr;
    const CVxAVMenuItem* item = FindInMenus(static_cast<std::uint32_t>(state.Id()), &top);
    // An unknown id leaves the state as the caller passed it.
    if (!item) return;
    state.Enable(item->IsEnabled());
    // The check state is left alone for items without a mark procedure.
    if (item->computeMarked)
        state.SetCheck(item->IsMarked() ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}
