/*
 * Keeps the frame's shortcut table in step with a tree under the current user's registry. Loading
 * and the default set both go through AddShortcut, which appends to the table and drops exact
 * repeats, so the order of the calls decides which shortcut wins when keys clash. Fixed commands
 * come back by their stored number. Commands numbered at run time come back only by element name,
 * because their number may mean something else at the next start. Saving builds the whole tree in
 * memory first and then replaces the stored one, so a shortcut that could not be loaded is not
 * written again.
 */
#include "CVxAVAccelerators.h"

#include <algorithm>
#include <string>
#include <vector>

#include "RegistryStore.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzRegistryPath.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "ProgramCommandIds.h"

namespace {

using vx::fw::Accelerator;

constexpr const char* kSource = "CVxAVApp";
constexpr const wchar_t* kRecordValue = L"Accel";
constexpr size_t kRecordSize = 6;
constexpr std::uint8_t kCtrl = Accelerator::Control;
constexpr std::uint8_t kCtrlShift = Accelerator::Control | Accelerator::Shift;

// One row for each key combination, not for each command: kActualSize has a row for the '1' key
// and another for keypad 1 (0x61). The modifiers leave out the virtual-key flag, which AddShortcut
// sets.
struct DefaultShortcut {
    ASInt32 command;
    std::uint16_t key;
    std::uint8_t modifiers;
};

// Virtual-key codes: F4 0x73, numeric keypad 0 to 2 0x60 to 0x62, keypad plus 0x6B, the
// equals/plus key 0xBB, the quote key 0xDE, the ";:" key 0xBA.
constexpr DefaultShortcut kDefaults[] = {
    {ProgramCommandIds::kExit, 0x73, Accelerator::Alt}, {ProgramCommandIds::kCloseDocument, 'W', kCtrl},
    {ProgramCommandIds::kOpenBackstage, 'O', kCtrl}, {ProgramCommandIds::kPrint, 'P', kCtrl},
    {ProgramCommandIds::kDocumentProperties, 'D', kCtrl}, {ProgramCommandIds::kSave, 'S', kCtrl},
    {ProgramCommandIds::kSaveAsBackstage, 'S', kCtrlShift}, {ProgramCommandIds::kActualSize, '1', kCtrl},
    {ProgramCommandIds::kActualSize, 0x61, kCtrl}, {ProgramCommandIds::kFitPage, '0', kCtrl},
    {ProgramCommandIds::kFitPage, 0x60, kCtrl}, {ProgramCommandIds::kFitWidth, '2', kCtrl},
    {ProgramCommandIds::kFitWidth, 0x62, kCtrl}, {ProgramCommandIds::kPreferences, 'Q', kCtrl},
    {ProgramCommandIds::kRotateView, 0x6B, kCtrlShift}, {ProgramCommandIds::kRotateView, 0xBB, kCtrlShift},
    {ProgramCommandIds::kHandTool, 'H', kCtrl}, {ProgramCommandIds::kSnapshotTool, 'G', kCtrlShift},
    {ProgramCommandIds::kSelectTool, 'G', kCtrl}, {ProgramCommandIds::kZoomIn, 'J', kCtrl},
    {ProgramCommandIds::kZoomOut, 'K', kCtrl}, {ProgramCommandIds::kNewDocument, 'N', kCtrl},
    {ProgramCommandIds::kShowGrid, 0xDE, kCtrl}, {ProgramCommandIds::kSnapToGrid, 0xBA, kCtrl},
};

// Commands numbered while the program runs (ribbon elements, menu items, panes and their tool
// bars): only their element's name finds them again.
bool IsRunTimeCommand(ASInt32 command)
{
    // The range is half open: 21000 and 24999 are run-time commands, 25000 is a fixed one again.
    // Loading and saving both rely on this test, so a new block of run-time numbers has to be
    // covered here.
    return command >= 21000 && command < 25000;
}

std::wstring KeyPath()
{
    return QzRegistryPathOf(kQzRegAccelerators);
}

// Layout: flags, a zero byte, then key and command with the low byte first. Key 0xBB is written as
// BB 00, and command 25000 (0x61A8) as A8 61. LoadAccelerators and StoredCommand read the same
// positions, so a change here has to be made there too.
std::vector<std::uint8_t> RecordOf(const Accelerator& accelerator)
{
    return {accelerator.flags,
            0,
            static_cast<std::uint8_t>(accelerator.key & 0xFF),
            static_cast<std::uint8_t>(accelerator.key >> 8),
            static_cast<std::uint8_t>(accelerator.command & 0xFF),
            static_cast<std::uint8_t>(accelerator.command >> 8)};
}

}  // namespace

bool CVxAVAccelerators::AddShortcut(ASInt32 command, std::uint16_t key, std::uint8_t modifiers)
{
    // The table holds commands in 16 bits, so a command has to lie between 0 and 65535 to keep its
    // value.
    const Accelerator added{static_cast<std::uint8_t>(modifiers | Accelerator::VirtualKey), key,
                            static_cast<std::uint16_t>(command)};
    // Works on a copy, so the table is replaced only when there is something to add. A shortcut
    // already present counts as success.
    std::vector<Accelerator> entries = m_table.Entries();
    if (std::find(entries.begin(), entries.end(), added) != entries.end()) return true;
    entries.push_back(added);
    m_table.Replace(std::move(entries));
    return true;
}

void CVxAVAccelerators::AddDefaultShortcuts()
{
    for (const DefaultShortcut& shortcut : kDefaults) AddShortcut(shortcut.command, shortcut.key, shortcut.modifiers);
}

bool CVxAVAccelerators::UserTableStored()
{
    // The key's existence is enough, even if no usable shortcut lies under it. LoadAccelerators
    // draws the same line: it installs the defaults for a missing key or a damaged store, not for
    // a key without shortcuts.
    const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
    return store.KeyExists(KeyPath()) && !store.FoundDamaged();
}

void CVxAVAccelerators::LoadAccelerators()
{
    const vx::RegistryStore store(vx::RegistryRoot::CurrentUser);
    const std::optional<vx::RegistryNode> stored = store.ReadTree(KeyPath());
    // A table read from a damaged file may have lost any of its entries.
    if (!stored || store.FoundDamaged()) AddDefaultShortcuts();
    // Three cases arise. Without a stored tree the defaults stand alone; with a damaged but
    // readable store the defaults come first and the stored shortcuts follow; with a whole store
    // only the stored ones are added. In the second case AddShortcut leaves out stored shortcuts
    // that equal a default.
    if (!stored) return;
    for (const vx::RegistryNode& shortcut : stored->SubKeys()) {
        const vx::RegistryValue* record = shortcut.FindValue(kRecordValue);
        // The size test is what allows bytes 0 to 5 to be indexed below, so it has to stay ahead
        // of them.
        if (!record || !record->AsBinary() || record->AsBinary()->size() != kRecordSize) continue;
        const std::vector<std::uint8_t>& bytes = *record->AsBinary();
        const vx::RegistryValue* name = shortcut.FindValue(L"");
        const std::wstring element = name && name->AsString() ? *name->AsString() : std::wstring();
        // Each shortcut has its own guard, so a failure while resolving one is logged and the
        // remaining ones are still loaded.
        QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::LoadAccelerators", [&] {
            // A stored name takes precedence over the stored number, since the element may have
            // been given another number in this run. The number counts only when the name is
            // missing or empty.
            const ASInt32 command = element.empty() ? StoredCommand(bytes) : CommandOfElement(element);
            const auto key = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
            // -1 means that the command cannot be found now, and the shortcut is passed over. The
            // mask strips the virtual-key flag from the stored flags; AddShortcut sets it again.
            if (command != -1) AddShortcut(command, key, bytes[0] & Accelerator::ModifierMask);
        });
    }
}

ASInt32 CVxAVAccelerators::StoredCommand(const std::vector<std::uint8_t>& record)
{
    // Bytes 08 52 give 0x5208, which is 21000 and so yields -1: a run-time number without a name
    // says nothing about this run. Bytes A8 61 give 25000, which is returned.
    const ASInt32 command = record[4] | record[5] << 8;
    return IsRunTimeCommand(command) ? -1 : command;
}

ASInt32 CVxAVAccelerators::CommandOfElement(const std::wstring& element) const
{
    if (!m_elements) return -1;
    // Uses the same escape policy as ElementOfCommand, so that a name written by a save is turned
    // back the same way.
    const std::string name = vx::Utf8::FromWide(element, vx::Utf8Policy::Escape);
    return m_elements->CommandOfElement(VX_ENTRY(gCoreHFT, Core_AtomFromString)(name.c_str()));
}

bool CVxAVAccelerators::SaveAccelerators() const
{
    vx::RegistryNode stored;
    int next = 0;
    for (const Accelerator& accelerator : m_table.Entries()) {
        const std::wstring element = ElementOfCommand(accelerator.command);
        // StoredCommand would refuse such a record at the next start, so it is not written at all.
        if (element.empty() && IsRunTimeCommand(accelerator.command)) continue;
        // The number advances only for shortcuts that are written, so the names have no gaps: of
        // three entries with the second skipped, Accel0 and Accel1 remain.
        vx::RegistryNode& shortcut = stored.OpenSubKey(L"Accel" + std::to_wstring(next++));
        shortcut.SetValue(L"", vx::RegistryValue::FromString(element));
        shortcut.SetValue(kRecordValue, vx::RegistryValue::FromBinary(RecordOf(accelerator)));
    }
    return vx::RegistryStore(vx::RegistryRoot::CurrentUser).ReplaceTree(KeyPath(), stored);
}

std::wstring CVxAVAccelerators::ElementOfCommand(ASInt32 command) const
{
    // The result is empty without elements, without an element for the command, or when the atom
    // has no string. SaveAccelerators treats all three alike.
    const Atom element = m_elements ? m_elements->ElementOfCommand(command) : kNoAtom;
    const char* name = element == kNoAtom ? nullptr : VX_ENTRY(gCoreHFT, Core_AtomToString)(element);
    return name ? vx::Utf8::ToWide(name, vx::Utf8Policy::Escape) : std::wstring();
}
