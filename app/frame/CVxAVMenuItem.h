// One item of a viewer menu: title, name, optional submenu, icon and shortcut, a command id and
// the procedures that decide whether it is enabled or marked and what it does. An item for a new
// command takes its id from 22001 to 23000 and runs its execute procedure; an item for an
// existing command sends that command to the main window. Removing the item takes its shortcut
// with it and gives its id back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/CVxAVMenuItemBase.h"
#include "ribbon/model/RibbonImage.h"
#include "RibbonProcedure.h"
#include "model/Accelerator.h"
#include "model/CommandState.h"

class CVxAVMenu;

class CVxAVMenuItem : public CVxAVMenuItemBase {
public:
    static constexpr int kMaxReferences = 0xFFFF;
    static constexpr ASInt32 kNewCommand = -1;

    CVxAVMenuItem() = default;
    ~CVxAVMenuItem() override;
    CVxAVMenuItem(const CVxAVMenuItem&) = delete;
    CVxAVMenuItem& operator=(const CVxAVMenuItem&) = delete;

    static CVxAVMenuItem* FromHandle(AVMenuItem item) { return static_cast<CVxAVMenuItem*>(CVxAVMenuItemBase::FromHandle(item)); }

    // False when no unique id is left. The icon becomes the item's.
    bool New(const std::wstring& title, const char* name, CVxAVMenu* submenu, char key, ASInt16 modifiers,
             vx::ribbon::RibbonImage* icon, void* owner, ASInt32 commandId);
    // Adds the shortcut to the main window's table; false when it could not.
    bool MenuItemSetShortcut(char key, ASInt16 modifiers, std::uint32_t command);
    int GetTitle(wchar_t* buffer, int count) const;
    const std::wstring& Title() const { return m_title; }
    void SetTitle(const std::wstring& title) { m_title = title; }
    void SetName(Atom name) { m_name = name; }
    const vx::ribbon::RibbonImage* GetIcon() const { return m_icon.get(); }
    // A new item, acquired once, with the same title, name, copied submenu and icon, command and
    // procedures; no shortcut. Raises 0x40000002 when none can be made.
    CVxAVMenuItem* Copy() const;
    void Execute();
    // Gives the icon and the unique id back; the destructor runs it.
    void ReleaseResources();

    bool Acquire();
    void Release();
    int References() const { return m_references; }
    void SetParentMenu(CVxAVMenu* menu) { m_parent = menu; }

    bool IsEnabled() const;
    bool IsMarked() const;
    ASInt32 QueryExtra() const;

    RibbonProcedure<AVComputeProc> computeEnabled;
    RibbonProcedure<AVComputeProc> computeMarked;
    RibbonProcedure<AVComputeProc> extra;
    RibbonProcedure<AVExecuteProc> execute;

    // CVxAVMenuItemBase.
    Atom GetName() const override { return m_name; }
    CVxAVMenuBase* GetSubmenu() const override;
    CVxAVMenuBase* GetParentMenu() const override;
    unsigned GetItemId() const override { return m_itemId; }
    unsigned GetCommandId() const override { return m_commandId; }

    // The main window's commands 22001 to 23000: the item with that unique id in the
    // application's menus runs, or gives the command's state.
    static void ExecuteMenuItemCommand(std::uint32_t command);
    static void UpdateMenuItemCommandUI(vx::fw::CommandState& state);

private:
    int m_references = 0;
    std::wstring m_title;
    Atom m_name = kNoAtom;
    CVxAVMenu* m_submenu = nullptr;
    std::unique_ptr<vx::ribbon::RibbonImage> m_icon;
    void* m_owner = nullptr;
    unsigned m_itemId = 0;
    unsigned m_commandId = 0;
    CVxAVMenu* m_parent = nullptr;
    std::optional<vx::fw::Accelerator> m_shortcut;
};
