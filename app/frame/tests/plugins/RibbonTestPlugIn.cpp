// A test plug-in that builds a ribbon panel through the element entries: a button, a check box,
// a combo box, a numeric edit box with spin buttons, a colour button and a gallery, each
// recording its name when its procedure runs, and a menu "PlugTest:Menu" whose item "Say"
// (Ctrl+Q) records "menu item" and whose item "Keep" (Ctrl+S) records "keep"; the menu is also
// the context menu of the gallery's items, and a hyperlink. Its table "RibbonTest" answers in slot 1
// what ran, in order, and opens the hyperlink's link through the host's table in slot 2.
#include <string>

#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

std::string gEvents;
AVRibbonElement gEdit = nullptr;
AVRibbonElement gCombo = nullptr;
AVRibbonElement gLink = nullptr;

Atom A(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

void Record(void* name)
{
    gEvents += static_cast<const char*>(name);
    if (std::string(static_cast<const char*>(name)) == "edit")
        gEvents += " " + std::to_string(VX_ENTRY(gZevaDoriHFT, AVRibbonEditGetValue_Internal)(gEdit));
    if (std::string(static_cast<const char*>(name)) == "combo")
        gEvents += " " + std::to_string(VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxGetCurSel_Internal)(gCombo));
    gEvents += ";";
}

void Add(AVRibbonBar bar, const char* atom, AVRibbonElement element, const char* name)
{
    AVElementResource record = VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddElement_Internal)(
        bar, A("AVRibbon:PlugTest:Category"), A("AVRibbon:PlugTest:Panel"), A(atom), element);
    VX_ENTRY(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(record, &Record, const_cast<char*>(name));
}

void BuildPanel()
{
    AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    if (!bar) return;
    VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddCategory_Internal)(bar, A("AVRibbon:PlugTest:Category"), "Plug Test");
    VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddPanelName_Internal)(bar, A("AVRibbon:PlugTest:Category"),
                                                              A("AVRibbon:PlugTest:Panel"), "Elements", nullptr);
    Add(bar, "AVRibbon:PlugTest:Button", VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNew_Internal)("Run", 0, -1), "button");
    Add(bar, "AVRibbon:PlugTest:Check", VX_ENTRY(gZevaDoriHFT, AVRibbonCheckBoxNew_Internal)("Check", -1), "check");
    gCombo = VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxNew_Internal)(0, 80, -1, "Pick");
    VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxAddItem_Internal)(gCombo, "One");
    VX_ENTRY(gZevaDoriHFT, AVRibbonComboBoxAddItem_Internal)(gCombo, "Two");
    Add(bar, "AVRibbon:PlugTest:Combo", gCombo, "combo");
    gEdit = VX_ENTRY(gZevaDoriHFT, AVRibbonEditNew_Internal)(-1, 60, "Size");
    VX_ENTRY(gZevaDoriHFT, AVRibbonEditSetRange_Internal)(gEdit, 0.0, 10.0, 0.5);
    VX_ENTRY(gZevaDoriHFT, AVRibbonEditSetDecimalPlaces_Internal)(gEdit, 1);
    VX_ENTRY(gZevaDoriHFT, AVRibbonEditSetValue_Internal)(gEdit, 2.0);
    Add(bar, "AVRibbon:PlugTest:Edit", gEdit, "edit");
    Add(bar, "AVRibbon:PlugTest:Colour",
        VX_ENTRY(gZevaDoriHFT, AVRibbonColorButtonNew_Internal)("Colour", 0x0000FF, -1, 1), "colour");
    AVRibbonElement gallery = VX_ENTRY(gZevaDoriHFT, AVRibbonPaletteButtonNew_Internal)("Gallery", -1);
    AVRibbonImageList images = VX_ENTRY(gZevaDoriHFT, AVRibbonImageListNew_Internal)(721, 16, 16, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVRibbonPaletteButtonReplacePalette_Internal)(gallery, images, nullptr, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(images);
    Add(bar, "AVRibbon:PlugTest:Gallery", gallery, "gallery");
    gLink = VX_ENTRY(gZevaDoriHFT, AVRibbonHyperlinkNew_Internal)(-1, "Help", "https://example.org/plug-test");
    Add(bar, "AVRibbon:PlugTest:Link", gLink, "link");
    // The gallery's items take the menu as their context menu; the gallery holds one reference.
    VX_ENTRY(gZevaDoriHFT, AVRibbonPaletteButtonSetMenu_Internal)(
        gallery, VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuByName_Internal)("PlugTest:Menu"));
}

void BuildMenu()
{
    AVMenu menu = VX_ENTRY(gZevaDoriHFT, AVMenuNew_Internal)("Plug Test", "PlugTest:Menu", 0);
    // Ctrl+Q is free; Ctrl+S is Save's.
    const struct {
        const char* title;
        const char* name;
        char key;
        const char* event;
    } items[] = {{"Say", "PlugTest:Say", 'q', "menu item"}, {"Keep", "PlugTest:Keep", 's', "keep"}};
    for (const auto& made : items) {
        AVMenuItem item =
            VX_ENTRY(gZevaDoriHFT, AVMenuItemNew_Internal)(made.title, made.name, nullptr, made.key, 0x4, nullptr, nullptr);
        VX_ENTRY(gZevaDoriHFT, AVMenuItemSetExecuteProc_Internal)(item, &Record, const_cast<char*>(made.event));
        VX_ENTRY(gZevaDoriHFT, AVMenuAddMenuItem_Internal)(menu, item, 9999);
        VX_ENTRY(gZevaDoriHFT, AVMenuItemRelease_Internal)(item);
    }
    VX_ENTRY(gZevaDoriHFT, AVMenubarAddMenu_Internal)(menu, 9999);
    VX_ENTRY(gZevaDoriHFT, AVMenuRelease_Internal)(menu);
}

ASInt32 Handshake() { return 1; }
ASInt32 ExportHFTs()
{
    PIExportHFT();
    return 1;
}
ASInt32 ImportHFTs() { return 1; }

ASInt32 Init()
{
    BuildMenu();
    BuildPanel();
    return 1;
}

ASInt32 Unload() { return 1; }
Atom GetName() { return A("VELOXZENIT:PlugTest"); }

const char* Events()
{
    return gEvents.c_str();
}
ASInt32 OpenLink()
{
    return VX_ENTRY(gZevaDoriHFT, AVRibbonHyperlinkOpenLink_Internal)(gLink);
}

const HFTEntry kTableEntries[] = {reinterpret_cast<HFTEntry>(&Events), reinterpret_cast<HFTEntry>(&OpenLink)};

}  // namespace

const PluginDefinition& ThisPlugin()
{
    static const PluginDefinition plugin{{&Handshake, &Init, &Unload, &ExportHFTs, &ImportHFTs, &GetName, nullptr},
                                         "RibbonTest", kTableEntries};
    return plugin;
}
