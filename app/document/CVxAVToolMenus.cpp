/*
 * Turns lists of Item values into the tools' context menus and registers them in the viewer's menu
 * bar under fixed names, from which Show later fetches one and pops it up. The functions for the
 * single menus only describe the entries. Create walks such a list, and Make turns one entry into
 * a viewer item of one of three kinds: a copy of a registered item, a main window command, or an
 * item with its own procedures. References acquired or made here are released again once the menu
 * or the menu bar holds the object. Items to be copied must be registered before the Select tool's
 * menus are made, or they are left out.
 */
#include "CVxAVToolMenus.h"

#include <string>
#include <utility>

#include "CVxAVToolSelectMenu.h"
#include "host/ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzEvernote.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using Item = CVxAVToolMenus::Item;
using Menu = CVxAVToolSelectMenu;


// Joined with Menu::kNeedsAnnotate into the data that CanMarkUpText gets for the text markup
// items.
constexpr intptr_t kModifyPermission = 0x08;
// An index past the end of the lists in this file, the longest being the zoom menu's 21 entries,
// so items land in list order.
constexpr ASInt32 kAppend = 9999;
constexpr ASInt32 kIconStrip = 747;
constexpr ASInt32 kIconSize = 16;

// Cell numbers in the icon strip, passed to Extract unchanged, so a value has to change together
// with the order of the pictures. The enumeration is unscoped so that a value converts to the int
// in Item::icon.
enum Icon : int { kNoteIcon = 0, kHighlightIcon = 1, kStrikeOutIcon = 2, kUnderlineIcon = 3, kReplaceIcon = 18 };

// Title id 0 makes TitleOf return the "-" text, and without a command or procedures the entry
// falls through to the last kind in Make.
Item Separator(const char* name = "")
{
    return Item{name, 0, "-"};
}

// Packs a small number into the client data pointer of a menu procedure. It is not an address: the
// procedure has to cast it back and must not dereference it.
void* Data(intptr_t value)
{
    return reinterpret_cast<void*>(value);
}

// A string id wins over the fixed text, and an entry with neither gets an empty title. The fixed
// text is widened char by char, which is right only for ASCII such as "25%".
std::wstring TitleOf(const Item& item)
{
    if (item.title) return vx::fw::ModuleState::String(item.title);
    return item.text ? std::wstring(item.text, item.text + std::char_traits<char>::length(item.text)) : L"";
}

// Gives a registered item's double under its own name and title: Selection:Copy becomes CopyText
// with string 237. The result is null when no item of that name is registered, and Create then
// skips the entry.
AVMenuItem CopyOf(const Item& item)
{
    const AVMenuItem registered = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuItemByName_Internal)(item.copyOf);
    if (!registered) return nullptr;
    const AVMenuItem copy = VX_ENTRY(gZevaDoriHFT, AVMenuItemCopy_Internal)(registered);
    // The acquired reference goes back whether or not the copy succeeded; a copy has a reference
    // of its own.
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRelease_Internal)(registered);
    // An entry without a name, such as the one for Selection:SelectAll, keeps the name and title
    // of the original.
    if (!copy || !item.name) return copy;
    VX_ENTRY(gZevaDoriHFT, AVMenuItemSetName_Internal)(copy, VX_ENTRY(gCoreHFT, Core_AtomFromString)(item.name));
    const CCT2ASText title(TitleOf(item).c_str());
    VX_ENTRY(gZevaDoriHFT, AVMenuItemSetTitleWithASText_Internal)(copy, title.Get());
    return copy;
}

// The tools' icon strip of the current module; null when the module has none.
class IconStrip {
public:
    IconStrip() : m_list(VX_ENTRY(gZevaDoriHFT, AVRibbonImageListNew_Internal)(kIconStrip, kIconSize, kIconSize, nullptr))
    {
    }
    // Runs when Create returns, after the loop has extracted the icons it needs.
    ~IconStrip()
    {
        if (m_list) VX_ENTRY(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(m_list);
    }
    // A second owner of the handle would destroy the list twice.
    IconStrip(const IconStrip&) = delete;
    IconStrip& operator=(const IconStrip&) = delete;

    // A new icon the item made with it takes over; null for no icon.
    void* Extract(int index) const
    {
        // Covers both a module without the strip and the default icon index of -1.
        if (!m_list || index < 0) return nullptr;
        return VX_ENTRY(gZevaDoriHFT, AVRibbonImageListExtractIcon_Internal)(m_list, index);
    }

private:
    AVRibbonImageList m_list = nullptr;
};

// Tries the kinds in a fixed order: copyOf, then command, then own procedures. Fields of a later
// kind are ignored, so an entry with a command does not get its execute or enabled procedure.
AVMenuItem Make(const Item& item, const IconStrip& icons)
{
    if (item.copyOf) return CopyOf(item);
    const CCT2ASText title(TitleOf(item).c_str());
    void* owner = QzGetOwnerIdentity();
    // Extracted only after the copyOf case has returned, since a copy would not take the new icon
    // over and it would leak.
    void* const icon = icons.Extract(item.icon);
    if (item.command)
        return VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromIDWithASText_Internal)(title.Get(), item.name, nullptr, 0, 0, 0,
                                                                             icon, owner, item.command);
    const AVMenuItem made =
        VX_ENTRY(gZevaDoriHFT, AVMenuItemNewWithASText_Internal)(title.Get(), item.name, nullptr, 0, 0, 0, icon, owner);
    if (item.execute) VX_ENTRY(gZevaDoriHFT, AVMenuItemSetExecuteProc_Internal)(made, item.execute, item.data);
    // Without enabledData the enabled procedure gets the same data as the execute one. Null stands
    // for "not given", so an enabledData of 0 cannot be told apart from a missing one.
    if (item.enabled)
        VX_ENTRY(gZevaDoriHFT, AVMenuItemSetComputeEnabledProc_Internal)(made, item.enabled,
                                                                        item.enabledData ? item.enabledData : item.data);
    return made;
}

// The Hand tool's items after its first ones; the Snapshot tool's menu has them too.
std::vector<Item> PageItems(Item evernote)
{
    // The plain entries give name, title id, fixed text and command in the order of Item's fields.
    // The Evernote entry comes from the caller because the Hand menu sends a command there, while
    // the Snapshot menu runs its own procedures.
    std::vector<Item> items = {
        {"Zoom_In", ProgramStringIds::kZoomIn, nullptr, ProgramCommandIds::kZoomIn},
        {"Zoom_Out", ProgramStringIds::kZoomOut, nullptr, ProgramCommandIds::kZoomOut},
        Separator("Sep2"),
        {"Next_Page", ProgramStringIds::kNextPage, nullptr, ProgramCommandIds::kNextPage},
        {"Previous_Page", ProgramStringIds::kPreviousPage, nullptr, ProgramCommandIds::kPreviousPage},
        Separator("Sep3"),
        {.name = "AddNote", .title = ProgramStringIds::kAddNoteItem, .execute = &Menu::OnAddNote, .enabled = &Menu::CanAddNote, .icon = kNoteIcon},
        {"Add_Bookmark", ProgramStringIds::kAddBookmark, nullptr, ProgramCommandIds::kAddBookmark},
        Separator("Sep4"),
        {"Print", ProgramStringIds::kPrintItem, nullptr, ProgramCommandIds::kPrint},
        Separator("Sep5"),
        evernote,
        Separator("sep6"),
        {"Document_Properties", ProgramStringIds::kDocumentPropertiesItem, nullptr, ProgramCommandIds::kDocumentProperties},
    };
    return items;
}

}  // namespace

// An entry that cannot be made is dropped and the rest of the menu still goes in. If the menu
// itself cannot be made, nothing is registered.
void CVxAVToolMenus::Create(const char* name, const std::vector<Item>& items)
{
    // Opened before the icon strip and the titles are loaded, as they come from the current
    // module, and declared first so that it closes after the strip is destroyed.
    ProgramModuleScope scope;
    const AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)(name, name, 0);
    if (!menu) return;
    // Looked up once for the whole list; only whether the tool is there matters here.
    const bool evernote = FindEvernoteScriptTool(nullptr);
    const IconStrip icons;
    for (const Item& item : items) {
        if (item.evernote && !evernote) continue;
        const AVMenuItem made = Make(item, icons);
        if (!made) continue;
        VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, made, kAppend);
        // The menu holds its own reference after the add, so the one from making the item is
        // dropped; otherwise the item would leak.
        VX_ENTRY(gZevaDoriHFT, AVMenuItemRelease_Internal)(made);
    }
    // The menu is filled before it goes to the menu bar, which then keeps it alive when the
    // reference from its making is released.
    VX_ENTRY(gZevaDoriHFT, AVMenubarAddMenu_Internal)(menu, 0);
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
}

// The entry's final true ties it to Evernote's script tool, so Create leaves it out when the tool
// is missing.
void CVxAVToolMenus::CreateHandMenu()
{
    Create(kHand, PageItems({"Send_to_Evernote", ProgramStringIds::kSendToEvernoteItem, nullptr, 119, nullptr, nullptr, nullptr, nullptr, true}));
}

// Puts the way back to the Hand tool and a separator before the shared page items. The Evernote
// entry has command 0, which makes Make attach its two procedures instead.
void CVxAVToolMenus::CreateSnapshotMenu()
{
    std::vector<Item> items = {{"sAVToolSnapshotMenu_Hand", ProgramStringIds::kHandTool, nullptr, ProgramCommandIds::kHandTool}, Separator("sAVToolSnapshotMenu_Sep1")};
    const std::vector<Item> page = PageItems(
        {"SendToEvernotePDF", ProgramStringIds::kSendPdfToEvernote, nullptr, 0, &Menu::OnSendPDFToEvernote, &Menu::CanSendPDFToEvernote, nullptr, nullptr, true});
    items.insert(items.end(), page.begin(), page.end());
    Create(kSnapshot, items);
}

void CVxAVToolMenus::CreatePageViewMenu()
{
    // Once per run: a plug-in that took the menu out of the list keeps it out.
    static bool once = false;
    // The flag is set before any work, so there is no second try even when a menu was found or
    // Create could not make one.
    if (std::exchange(once, true)) return;
    // Acquired only to learn whether the name is taken; the menu found is left as it is and the
    // reference goes straight back.
    if (const AVMenu made = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)(kPageView)) {
        VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(made);
        return;
    }
    // Select All and Deselect All carry the edit commands that select and clear.
    Create(kPageView, {
                          {"Add_Note", ProgramStringIds::kAddNoteItem, nullptr, ProgramCommandIds::kAddNote},
                          {"Add_Bookmark", ProgramStringIds::kAddBookmarkItem, nullptr, ProgramCommandIds::kAddBookmark},
                          Separator("Sep1"),
                          {"Hand", ProgramStringIds::kHandTool, nullptr, ProgramCommandIds::kHandTool},
                          {"Zoom_In", ProgramStringIds::kZoomIn, nullptr, ProgramCommandIds::kZoomIn},
                          {"Zoom_Out", ProgramStringIds::kZoomOut, nullptr, ProgramCommandIds::kZoomOut},
                          Separator("Sep2"),
                          {"Next_Page", ProgramStringIds::kNextPage, nullptr, ProgramCommandIds::kNextPage},
                          {"Prev_Page", ProgramStringIds::kPreviousPage, nullptr, ProgramCommandIds::kPreviousPage},
                          Separator("Sep3"),
                          {"Select_All", ProgramStringIds::kSelectAllItem, nullptr, ProgramCommandIds::kSelectAll},
                          {"Deselect_All", ProgramStringIds::kDeselectAllItem, nullptr, ProgramCommandIds::kClear},
                          Separator("Sep4"),
                          {"Print", ProgramStringIds::kPrintItem, nullptr, ProgramCommandIds::kPrint},
                      });
}

// The percentages have title id 0, so TitleOf falls through to their fixed text.
void CVxAVToolMenus::CreateZoomMenu()
{
    Create(kZoom, {
                      {"sAVToolZoomMenu_Hand", ProgramStringIds::kHandTool, nullptr, ProgramCommandIds::kHandTool},
                      Separator("sAVToolZoomMenu_Sep1"),
                      {"sAVToolZoomMenu_ZoomIn", ProgramStringIds::kZoomIn, nullptr, ProgramCommandIds::kZoomIn},
                      {"sAVToolZoomMenu_ZoomOut", ProgramStringIds::kZoomOut, nullptr, ProgramCommandIds::kZoomOut},
                      Separator("sAVToolZoomMenu_Sep2"),
                      {"sAVToolZoomMenu_Fit_Width", ProgramStringIds::kFitWidthItem, nullptr, ProgramCommandIds::kFitWidth},
                      {"sAVToolZoomMenu_Fit_Page", ProgramStringIds::kFitPageItem, nullptr, ProgramCommandIds::kFitPage},
                      {"sAVToolZoomMenu_Actual_Size", ProgramStringIds::kActualSizeItem, nullptr, ProgramCommandIds::kActualSize},
                      Separator("sAVToolZoomMenu_Sep3"),
                      {"sAVToolZoomMenu_25", 0, "25%", ProgramCommandIds::kZoom25},
                      {"sAVToolZoomMenu_50", 0, "50%", ProgramCommandIds::kZoom50},
                      {"sAVToolZoomMenu_75", 0, "75%", ProgramCommandIds::kZoom75},
                      {"sAVToolZoomMenu_100", 0, "100%", ProgramCommandIds::kZoom100},
                      {"sAVToolZoomMenu_125", 0, "125%", ProgramCommandIds::kZoom125},
                      {"sAVToolZoomMenu_150", 0, "150%", ProgramCommandIds::kZoom150},
                      {"sAVToolZoomMenu_200", 0, "200%", ProgramCommandIds::kZoom200},
                      {"sAVToolZoomMenu_400", 0, "400%", ProgramCommandIds::kZoom400},
                      {"sAVToolZoomMenu_800", 0, "800%", ProgramCommandIds::kZoom800},
                      {"sAVToolZoomMenu_1600", 0, "1600%", ProgramCommandIds::kZoom1600},
                      Separator("sAVToolZoomMenu_Sep4"),
                      {"Document_Properties", ProgramStringIds::kDocumentPropertiesItem, nullptr, ProgramCommandIds::kDocumentProperties},
                  });
}

// The menus match the outcomes of the Select tool's right-click: kTextSelection on selected text,
// kImageSelection on a selected image, and kTextSelect elsewhere. The helpers below fill Item by
// position, so a new field in the middle of Item would shift their values.
void CVxAVToolMenus::CreateSelectMenus()
{
    const auto copy = [](const char* of, const char* name = nullptr, int title = 0) {
        return Item{name, title, nullptr, 0, nullptr, nullptr, nullptr, of};
    };
    // The data reaches both procedures, as enabledData stays null.
    const auto proc = [](const char* name, int title, AVExecuteProc execute, AVComputeProc enabled, intptr_t data = 0,
                         bool evernote = false) {
        return Item{name, title, nullptr, 0, execute, enabled, Data(data), nullptr, evernote};
    };
    // Text markup needs the annotation permission; the item's own data is the kind.
    const auto markup = [](const char* name, int title, Menu::Markup kind, Icon icon) {
        // The two procedures get different data: for HighlightText, OnHighlightText gets
        // kHighlight, while CanMarkUpText gets the permission bits.
        return Item{name,  title, nullptr, 0, &Menu::OnHighlightText, &Menu::CanMarkUpText, Data(kind), nullptr,
                    false, Data(Menu::kNeedsAnnotate | kModifyPermission), icon};
    };
    // Copy too: a right-click beside the selection should not have to hit the text to copy it.
    Create(kTextSelect, {copy("Selection:Copy", "CopyText", 237), Separator(), copy("Selection:SelectAll"),
                         copy("Selection:DeselectAll"), Separator(),
                         proc("SendToEvernotePDF", 121, &Menu::OnSendPDFToEvernote, &Menu::CanSendPDFToEvernote, 0, true)});
    // The bookmark and link entries share CanAddBookmarkOrLink, so their data, kBookmark or kLink,
    // is what tells it which one is meant.
    Create(kTextSelection,
           {copy("Selection:Copy", "CopyText", 237), Separator(), copy("Selection:SelectAll"),
            copy("Selection:DeselectAll"), Separator(),
            markup("HighlightText", 426, Menu::kHighlight, kHighlightIcon),
            markup("UnderlineText", 427, Menu::kUnderline, kUnderlineIcon),
            markup("StrikeOutText", 428, Menu::kStrikeOut, kStrikeOutIcon),
            markup("ReplaceText", 40, Menu::kReplace, kReplaceIcon),
            markup("AddNoteToText", 429, Menu::kNoteOnText, kNoteIcon),
            Separator(), proc("AddBookmark", ProgramStringIds::kAddBookmark, &Menu::OnAddBookmark, &Menu::CanAddBookmarkOrLink,
                 Menu::kBookmark),
            proc("CreateLink", 430, &Menu::OnCreateLink, &Menu::CanAddBookmarkOrLink, Menu::kLink), Separator(),
            proc("SendToEvernoteText", ProgramStringIds::kSendToEvernote, &Menu::OnSendToEvernoteText,
                 &Menu::CanSendTextToEvernote, 0, true),
            Separator(), proc("GoogleSearch", 286, &Menu::OnWebSearch, &Menu::CanUseTextSelection, 0)});
    // CopyImage and CopyText are copies of the same registered item and differ only in name and
    // title.
    Create(kImageSelection,
           {copy("Selection:Copy", "CopyImage", 233),
            proc("ExtractImage", 241, &Menu::OnExtractImage, &Menu::CanExtractImage), Separator(),
            proc("SendToEvernoteImage", ProgramStringIds::kSendToEvernote, &Menu::OnSendToEvernoteImage,
                 &Menu::CanSendImageToEvernote, 0, true)});
}

bool CVxAVToolMenus::Show(AVPageView pageView, const char* name, ASInt32 x, ASInt32 y)
{
    // This reference keeps the menu alive while it is open; it is released after the popup call
    // has returned.
    const AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)(name);
    if (!menu) return false;
    VX_ENTRY(gZevaDoriHFT, AVPageViewDoPopupMenu_Internal)(pageView, menu, x, y, 0, 0);
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
    // True says that the menu was found and opened, not that an item was chosen.
    return true;
}
