/*
 * Builds the ribbon's default content from constant tables: the File button with its backstage,
 * then one category per table row with panels, buttons and shortcut keys. Categories, panels and
 * elements are named by atoms, and adding an element gives back a record, or null, through which
 * its keys and images are set. The Zoom and Select buttons switch between two images;
 * SetSplitImages notes where these are while building, and the Update methods later use the notes
 * to show the image that fits a command. Until Build has run there are no notes, so an update
 * changes no image.
 */
#include "CVxAVRibbonLayout.h"

#include <memory>

#include "document/CVxAVDoc.h"
#include "CVxAVRibbonBar.h"
#include "CVxAVRibbonHelpCommands.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVUndoCommands.h"
#include "host/HostApplication.h"
#include "ProgramStringIds.h"
#include "Cos/CQzCosObj.h"
#include "ribbon/model/RibbonCheckBox.h"
#include "ribbon/model/RibbonMainButton.h"
#include "ribbon/model/RibbonSeparator.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using vx::ribbon::RibbonButton;
using vx::ribbon::RibbonImageList;
constexpr int kSmall = CVxAVRibbonImages::kSmall;
constexpr int kLarge = CVxAVRibbonImages::kLarge;

std::wstring Text(int id)
{
    return vx::fw::ModuleState::String(id);
}

// Widens byte by byte without decoding, so it suits only ASCII text such as the keys and labels in
// the tables here.
std::wstring Wide(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

// Bitmaps of the program's image lists.
enum Bitmap {
    kHelpSmall = 693,
    kMainLarge = 695,
    kMainSmall = 730,
    kHelpLarge = 731,
    kViewSmall = 740,
    kViewLarge = 741,
    kSelectSmall = 743,
    kSelectLarge = 744,
    kGuidesSmall = 756,
};


// One row of the backstage. Its form field decides what the row becomes, and a separator uses
// nothing but its name and its empty keys.
struct BackstageButton {
    const char* name;
    int command;
    int title;
    const char* keys;
    int image;
    // Null makes the row a separator, an empty string a plain command; any other text is the form
    // handed to the bar with the button.
    const char* form;
};

// The File button's commands and pages in order; a null name stands for the separator.
constexpr BackstageButton kBackstage[] = {
    {"AVRibbon:Main:Info:Btn", ProgramCommandIds::kInfoBackstage, ProgramStringIds::kInfoPage, "I", 5, "CVxAVBackStageInfo"},
    {"AVRibbon:Main:New:Btn", ProgramCommandIds::kNewDocument, ProgramStringIds::kNewDocument, "W", 0, ""},
    {"AVRibbon:Main:Open:Btn", ProgramCommandIds::kOpenBackstage, ProgramStringIds::kOpenDocument, "O", 1, "CVxAVBackStageOpen"},
    {"AVRibbon:Main:Save:Btn", ProgramCommandIds::kSave, ProgramStringIds::kSaveDocument, "S", 2, ""},
    {"AVRibbon:Main:SaveAs:Btn", ProgramCommandIds::kSaveAsBackstage, ProgramStringIds::kSaveDocumentAs, "A", 3, "CVxAVBackStageSaveAs"},
    {"AVRibbon:Main:Print:Btn", ProgramCommandIds::kPrint, ProgramStringIds::kPrintDocument, "P", 6, ""},
    {"AVRibbon:Main:Share:Btn", ProgramCommandIds::kShareBackstage, ProgramStringIds::kShareDocument, "H", 8, "CVxAVBackStageShare"},
    {"AVRibbon:Main:Close:Btn", ProgramCommandIds::kCloseDocument, ProgramStringIds::kCloseDocument, "C", 7, ""},
    {"AVRibbon:Main:Properties:Btn", ProgramCommandIds::kDocumentProperties, ProgramStringIds::kDocumentProperties, "D", 4, ""},
    {"AVRibbon:Main:Sep1:Sep", 0, 0, "", 0, nullptr},
    {"AVRibbon:Main:Preferences:Btn", ProgramCommandIds::kPreferences, ProgramStringIds::kPreferences, "F", 18, ""},
    {"AVRibbon:Main:Exit:Btn", ProgramCommandIds::kExit, ProgramStringIds::kExitProgram, "X", 12, ""},
};

// A zoom level offered in the Zoom button's menu. The label is shown as it stands rather than read
// from the string resources.
struct ZoomPreset {
    const char* label;
    int command;
    const char* name;
    // Two characters for each level, so the longer ones are cut: 100% is "10", 125% is "12" and
    // 1600% is "16". A new level needs a pair not yet taken.
    const char* keys;
};

constexpr ZoomPreset kZoomPresets[] = {
    {"25%", ProgramCommandIds::kZoom25, "AVRibbon:Zoom25:Btn", "25"},     {"50%", ProgramCommandIds::kZoom50, "AVRibbon:Zoom50:Btn", "50"},
    {"75%", ProgramCommandIds::kZoom75, "AVRibbon:Zoom75:Btn", "75"},     {"100%", ProgramCommandIds::kZoom100, "AVRibbon:Zoom100:Btn", "10"},
    {"125%", ProgramCommandIds::kZoom125, "AVRibbon:Zoom125:Btn", "12"},   {"150%", ProgramCommandIds::kZoom150, "AVRibbon:Zoom150:Btn", "15"},
    {"200%", ProgramCommandIds::kZoom200, "AVRibbon:Zoom200:Btn", "20"},   {"400%", ProgramCommandIds::kZoom400, "AVRibbon:Zoom400:Btn", "40"},
    {"800%", ProgramCommandIds::kZoom800, "AVRibbon:Zoom800:Btn", "80"},   {"1600%", ProgramCommandIds::kZoom1600, "AVRibbon:Zoom1600:Btn", "16"},
};

// A category of the default ribbon. The order of the rows is the order in which the categories are
// added, which differs from the order of the atoms: Forms comes fourth with atom index 4, Security
// fifth with index 3.
struct DefaultCategory {
    size_t atom;  // index in the host's ribbon category atoms
    int title;
    const char* keys;
};

// Home, Edit, Review, Forms, Security, Cloud, Help, in this order.
constexpr DefaultCategory kCategories[] = {
    {0, ProgramStringIds::kHomeTab, "H"},
    {1, ProgramStringIds::kEditTab, "E"},
    {2, ProgramStringIds::kReviewTab, "R"},
    {4, ProgramStringIds::kFormsTab, "M"},
    {3, ProgramStringIds::kSecurityTab, "T"},
    {8, ProgramStringIds::kCloudTab, "C"},
    {5, ProgramStringIds::kHelpTab, "P"},
};
// Used both as a row of kCategories and as an index into the host's atoms. That works only while
// Home is the first row and has atom index 0. The two constants below are atom indexes only.
constexpr size_t kHome = 0;
constexpr size_t kForms = 4;
constexpr size_t kHelp = 5;

// These names are the same in every category that has the panel or button. One element atom
// therefore stands for several buttons, and the category atom is needed to tell them apart.
constexpr const char* kToolsPanel = "AVRibbon:Tools:Panel";
constexpr const char* kZoomToolName = "AVRibbon:ZoomTool:Btn";
constexpr const char* kSelectName = "AVRibbon:Select:Btn";

// Returns a copy, so the icon stays valid after the list is gone; an index without an image gives
// an empty optional.
std::optional<vx::ribbon::RibbonImage> IconOf(const RibbonImageList& list, int index)
{
    const vx::ribbon::RibbonImage* image = list.Get(index);
    return image ? std::optional(*image) : std::nullopt;
}

}  // namespace

void CVxAVRibbonLayout::Build()
{
    // The File button comes first because it creates the main category, and setting a small image
    // on an element later looks for the same command there.
    BuildFileButton();
    BuildCategories();
    m_bar.SetQuickAccessDefaultState({ProgramCommandIds::kOpenBackstage, ProgramCommandIds::kSave, ProgramCommandIds::kPrint, ProgramCommandIds::kUndo, ProgramCommandIds::kRedo});
    m_bar.EnableMinimizeButton(true);
}

void CVxAVRibbonLayout::BuildFileButton()
{
    auto file = std::make_unique<vx::ribbon::RibbonMainButton>(Text(ProgramStringIds::kFileTab));
    file->SetKeys(L"F");
    m_bar.SetMainButton(std::move(file), {45, 45});
    m_bar.AddMainCategory(Text(ProgramStringIds::kFileTab), m_bar.LoadImageList(kMainSmall, kSmall), m_bar.LoadImageList(kMainLarge, kLarge));
    BuildBackstage();
    m_bar.SetBackstageMode(true);
}

void CVxAVRibbonLayout::BuildBackstage()
{
    for (const BackstageButton& button : kBackstage) {
        std::unique_ptr<vx::ribbon::RibbonElement> element;
        // The form, not the name, marks the separator, whose row does have a name.
        if (!button.form) element = std::make_unique<vx::ribbon::RibbonSeparator>(true);
        else element = std::make_unique<RibbonButton>(button.command, Text(button.title), button.image);
        element->SetKeys(Wide(button.keys));
        // A separator's null form is replaced by an empty string here, so the bar is never given a
        // null one.
        m_bar.AddBackstageButton(QzAtom(button.name), std::move(element), -1, button.form ? button.form : "");
    }
}

void CVxAVRibbonLayout::BuildCategories()
{
    const auto& atoms = TheHostApplication().ribbonCategoryAtoms;
    for (size_t i = 0; i < std::size(kCategories); ++i) {
        const DefaultCategory& entry = kCategories[i];
        const Atom atom = atoms[entry.atom];
        // The record may be null. The builders below do not need it, as they address the category
        // by its atom; only the keys at the end do.
        CVxAVRibbonCategory* category = m_bar.AddCategory(atom, Text(entry.title));
        // Home is recognised by its row, the others by atom index, and the two must not be mixed
        // up: Cloud is row 5 with atom index 8, while Help is row 6 with atom index 5, so
        // comparing the row with kHelp would fill Cloud with the Help panels. Forms gets the
        // common tools first and then the guides.
        if (i == kHome) {
            BuildHomeView(atom);
            BuildHomeTools(atom);
            CVxAVUndoCommands::AddButtons(m_bar);
        } else if (entry.atom == kHelp) {
            BuildHelp(atom);
        } else {
            BuildTools(atom);
            if (entry.atom == kForms) BuildGuides(atom);
        }
        if (category) category->category->SetKeys(Wide(entry.keys));
    }
}

// Creates the button, hands its ownership to the bar and sets the keys through the record that
// comes back. Null means it was not added, and callers then skip its images and menu items.
CVxAVElementResource* CVxAVRibbonLayout::AddButton(CVxAVRibbonPanel& panel, Atom category, const char* name,
                                                   int command, int title, const char* keys)
{
    CVxAVElementResource* record = m_bar.AddElement(category, panel.name, QzAtom(name),
                                                    std::make_unique<RibbonButton>(command, Text(title)));
    if (record) record->element->SetKeys(Wide(keys));
    return record;
}

// A null list means that the button gets no image of that size, and the index beside it is then
// ignored.
void CVxAVRibbonLayout::SetImages(CVxAVElementResource& record, const RibbonImageList* small, int smallIndex,
                                  const RibbonImageList* large, int largeIndex)
{
    if (small) CVxAVRibbonImages::SetElementImage(*record.element, *small, smallIndex, false, m_bar);
    if (large) CVxAVRibbonImages::SetElementImage(*record.element, *large, largeIndex, true, m_bar);
}

// Gives a button two images per size, taken from neighbouring places in the source list: the index
// passed in and the one after it. Both are copied into the category's own list, but only the
// position of the first is kept, since ShowSplitImage reaches the second by adding 1.
void CVxAVRibbonLayout::SetSplitImages(CVxAVElementResource& record, Atom category, Atom panel,
                                       const RibbonImageList& small, int smallIndex, const RibbonImageList* large,
                                       int largeIndex)
{
    SetImages(record, &small, smallIndex, large, largeIndex);
    // Must be read between the two SetImages calls, while the element still shows its first image.
    // If the category's small list held 7 images before, 7 is noted here and the second image goes
    // to 8. A button without large images notes -1. Only atoms and indexes are kept, no pointer to
    // the record.
    SplitButton split{category, panel, record.name, record.element->GetImageIndex(false),
                      large ? record.element->GetImageIndex(true) : -1};
    // Run for its effect on the category's list: it appends the second image directly after the
    // first. Nothing else may be appended in between, or the step of 1 would lead to a wrong
    // picture.
    SetImages(record, &small, smallIndex + 1, large, largeIndex + 1);
    m_splitButtons.push_back(split);
    // The call above left the second image showing, so the button is set back to its first.
    ShowSplitImage(split, false);
}

// Fills Home's View panel. Hand and Zoom have large images; the fit and rotate buttons have small
// ones only.
void CVxAVRibbonLayout::BuildHomeView(Atom category)
{
    const RibbonImageList small = m_bar.LoadImageList(kViewSmall, kSmall);
    const RibbonImageList large = m_bar.LoadImageList(kViewLarge, kLarge);
    const Atom name = QzAtom("AVRibbon:View:Panel");
    CVxAVRibbonPanel* panel = m_bar.AddPanel(category, name, Text(ProgramStringIds::kViewPanel), IconOf(small, 0));
    // Without the panel there is nothing to put the buttons in, so the rest of the method is
    // skipped.
    if (!panel) return;
    panel->panel->SetJustifyColumns(true);
    if (CVxAVElementResource* hand = AddButton(*panel, category, "AVRibbon:Hand:Btn", ProgramCommandIds::kHandTool, ProgramStringIds::kHandTool, "H"))
        SetImages(*hand, &small, 0, &large, 0);
    if (CVxAVElementResource* zoom = AddButton(*panel, category, kZoomToolName, ProgramCommandIds::kZoomTool, ProgramStringIds::kZoomTool, "Z")) {
        SetSplitImages(*zoom, category, name, small, 1, &large, 1);
        // The fits are left out of this menu because the panel has its own buttons for them just
        // below.
        AddZoomItems(*zoom, small, false);
    }
    if (CVxAVElementResource* fit = AddButton(*panel, category, "AVRibbon:FitWidth:Btn", ProgramCommandIds::kFitWidth, ProgramStringIds::kFitWidth, "D"))
        SetImages(*fit, &small, 3, nullptr, 0);
    if (CVxAVElementResource* fit = AddButton(*panel, category, "AVRibbon:FitPage:Btn", ProgramCommandIds::kFitPage, ProgramStringIds::kFitPage, "G"))
        SetImages(*fit, &small, 4, nullptr, 0);
    if (CVxAVElementResource* rotate = AddButton(*panel, category, "AVRibbon:RotateView:Btn", ProgramCommandIds::kRotateView, ProgramStringIds::kRotateView, "R"))
        SetImages(*rotate, &small, 6, nullptr, 0);
}

// Home's Tools panel holds only the Select button, as Hand and Zoom are in its View panel.
void CVxAVRibbonLayout::BuildHomeTools(Atom category)
{
    const RibbonImageList small = m_bar.LoadImageList(kSelectSmall, kSmall);
    const RibbonImageList large = m_bar.LoadImageList(kSelectLarge, kLarge);
    const Atom name = QzAtom(kToolsPanel);
    CVxAVRibbonPanel* panel = m_bar.AddPanel(category, name, Text(ProgramStringIds::kToolsPanel), IconOf(small, 1));
    if (!panel) return;
    if (CVxAVElementResource* select = AddButton(*panel, category, kSelectName, ProgramCommandIds::kSelectLast, ProgramStringIds::kSelectTool, "S")) {
        SetSplitImages(*select, category, name, small, 0, &large, 0);
        AddSelectItems(*select, small);
    }
}

// The compact panel for categories other than Home and Help: Hand, Zoom and Select together, with
// small images only. The images come from two lists, the view list for the first two and the
// select list for the last.
void CVxAVRibbonLayout::BuildTools(Atom category)
{
    const RibbonImageList view = m_bar.LoadImageList(kViewSmall, kSmall);
    const RibbonImageList select = m_bar.LoadImageList(kSelectSmall, kSmall);
    const Atom name = QzAtom(kToolsPanel);
    CVxAVRibbonPanel* panel = m_bar.AddPanel(category, name, Text(ProgramStringIds::kToolsPanel), IconOf(view, 0));
    if (!panel) return;
    panel->panel->SetJustifyColumns(true);
    if (CVxAVElementResource* hand = AddButton(*panel, category, "AVRibbon:Hand:Btn", ProgramCommandIds::kHandTool, ProgramStringIds::kHandTool, "H"))
        SetImages(*hand, &view, 0, nullptr, 0);
    if (CVxAVElementResource* zoom = AddButton(*panel, category, kZoomToolName, ProgramCommandIds::kZoomTool, ProgramStringIds::kZoomTool, "Z")) {
        // The null list makes the noted large position -1, so later switches leave the large image
        // alone.
        SetSplitImages(*zoom, category, name, view, 1, nullptr, 0);
        AddZoomItems(*zoom, view, true);
    }
    if (CVxAVElementResource* button = AddButton(*panel, category, kSelectName, ProgramCommandIds::kSelectLast, ProgramStringIds::kSelectTool, "S")) {
        SetSplitImages(*button, category, name, select, 0, nullptr, 0);
        AddSelectItems(*button, select);
    }
}

// Fills the menu of a Zoom button: the zoom commands, a separator and the ten presets. With the
// fits that makes 16 entries, without them 14.
void CVxAVRibbonLayout::AddZoomItems(CVxAVElementResource& zoom, const RibbonImageList& images, bool withFits)
{
    struct Item {
        const char* name;
        int command;
        int title;
        const char* keys;
        int image;
        bool fit;
    };
    static constexpr Item kItems[] = {
        {"AVRibbon:ZoomIn:Btn", ProgramCommandIds::kZoomIn, ProgramStringIds::kZoomIn, "ZJ", 1, false},
        {"AVRibbon:ZoomOut:Btn", ProgramCommandIds::kZoomOut, ProgramStringIds::kZoomOut, "ZK", 2, false},
        {"AVRibbon:FitWidth:Btn", ProgramCommandIds::kFitWidth, ProgramStringIds::kFitWidth, "ZW", 3, true},
        {"AVRibbon:FitPage:Btn", ProgramCommandIds::kFitPage, ProgramStringIds::kFitPage, "ZP", 4, true},
        {"AVRibbon:FitActualSize:Btn", ProgramCommandIds::kActualSize, ProgramStringIds::kActualSizeZoom, "ZA", 5, false},
    };
    for (const Item& item : kItems) {
        // Home passes false here and so gets Zoom In, Zoom Out and Actual Size only.
        if (item.fit && !withFits) continue;
        std::wstring title = Text(item.title);
        // The percentage is added in code, so the string resource holds just the words.
        if (item.command == ProgramCommandIds::kActualSize) title += L" 100%";
        CVxAVElementResource* record =
            m_bar.InsertSubItem(-1, zoom, QzAtom(item.name), std::make_unique<RibbonButton>(item.command, title));
        // An item that could not be added is skipped on its own; the ones after it are still
        // tried.
        if (!record) continue;
        record->element->SetKeys(Wide(item.keys));
        SetImages(*record, &images, item.image, nullptr, 0);
    }
    m_bar.InsertSubItem(-1, zoom, QzAtom("AVRibbon:Zoom:Sep"), std::make_unique<vx::ribbon::RibbonSeparator>(true));
    for (const ZoomPreset& preset : kZoomPresets) {
        CVxAVElementResource* record = m_bar.InsertSubItem(-1, zoom, QzAtom(preset.name),
                                                           std::make_unique<RibbonButton>(preset.command, Wide(preset.label)));
        if (record) record->element->SetKeys(Wide(preset.keys));
    }
}

// Fills the menu of a Select button. Images 0 and 1 are the same pair that SetSplitImages gives
// the button itself, so the button shows the picture of the chosen item.
void CVxAVRibbonLayout::AddSelectItems(CVxAVElementResource& select, const RibbonImageList& images)
{
    struct Item {
        const char* name;
        int command;
        int title;
        const char* keys;
        int image;
    };
    static constexpr Item kItems[] = {
        {"AVRibbon:SelectTextAndGraphic:Btn", ProgramCommandIds::kSelectTool, ProgramStringIds::kSelectTextAndGraphics, "ST", 0},
        {"AVRibbon:Snapshot:Btn", ProgramCommandIds::kSnapshotTool, ProgramStringIds::kSnapshotTool, "SS", 1},
    };
    for (const Item& item : kItems) {
        CVxAVElementResource* record = m_bar.InsertSubItem(-1, select, QzAtom(item.name),
                                                           std::make_unique<RibbonButton>(item.command, Text(item.title)));
        if (!record) continue;
        record->element->SetKeys(Wide(item.keys));
        SetImages(*record, &images, item.image, nullptr, 0);
    }
}

// Adds the grid check boxes, which only Forms gets. The image list serves just the panel's icon;
// the boxes have neither images nor keys, so the records returned for them are not needed.
void CVxAVRibbonLayout::BuildGuides(Atom category)
{
    const RibbonImageList small = m_bar.LoadImageList(kGuidesSmall, kSmall);
    const Atom name = QzAtom("AVRibbon:Guides:Panel");
    CVxAVRibbonPanel* panel = m_bar.AddPanel(category, name, Text(ProgramStringIds::kGuidesPanel), IconOf(small, 18));
    if (!panel) return;
    panel->panel->SetCenterColumnVert(true);
    m_bar.AddElement(category, name, QzAtom("AVRibbon:ShowGrid:Check"),
                     std::make_unique<vx::ribbon::RibbonCheckBox>(ProgramCommandIds::kShowGrid, Text(ProgramStringIds::kShowGrid)));
    m_bar.AddElement(category, name, QzAtom("AVRibbon:SnapToGrid:Check"),
                     std::make_unique<vx::ribbon::RibbonCheckBox>(ProgramCommandIds::kSnapToGrid, Text(ProgramStringIds::kSnapToGrid)));
}

// Builds the panels described by the Help commands' table. These buttons are given a procedure to
// run instead of one of the program's fixed command ids.
void CVxAVRibbonLayout::BuildHelp(Atom category)
{
    const RibbonImageList small = m_bar.LoadImageList(kHelpSmall, kSmall);
    const RibbonImageList large = m_bar.LoadImageList(kHelpLarge, kLarge);
    for (const CVxAVRibbonHelpCommands::Panel& entry : CVxAVRibbonHelpCommands::Panels()) {
        const Atom name = QzAtom(entry.name);
        CVxAVRibbonPanel* panel = m_bar.AddPanel(category, name, Text(entry.title), IconOf(small, entry.icon));
        // A panel that could not be added does not stop the remaining ones.
        if (!panel) continue;
        for (const CVxAVRibbonHelpCommands::Button& button : entry.buttons) {
            // The first unnamed button ends the panel: Help stops after two, while Online Support
            // uses all four places.
            if (!button.name) break;
            // A fresh id is allocated for each button, so the number is not fixed and code
            // elsewhere should find the button by its atoms.
            auto element = std::make_unique<RibbonButton>(CVxAVRibbonBar::AllocateRibbonCommandID(), Text(button.title));
            element->SetToolTipText(Text(button.title));
            element->SetDescription(Text(button.description));
            element->SetKeys(Wide(button.keys));
            CVxAVElementResource* record = m_bar.AddElement(category, name, QzAtom(button.name), std::move(element));
            if (!record) continue;
            // A large image of -1 has to become a null list. Passed on with a real list, it would
            // be an index outside it, and SetElementImage would put in the bar's default picture.
            SetImages(*record, &small, button.smallImage, button.largeImage >= 0 ? &large : nullptr, button.largeImage);
            // Comes after AddElement because the procedure is stored in the record, which exists
            // only then.
            CVxAVRibbonHelpCommands::Attach(*record, button);
        }
    }
}

// Split buttons.

void CVxAVRibbonLayout::ShowSplitImage(const SplitButton& split, bool second)
{
    // The record is looked up anew each time, so a button that is no longer in the bar is simply
    // passed over.
    CVxAVElementResource* record = m_bar.FindElement(split.category, split.panel, split.element);
    if (!record) return;
    // The second image lies directly after the first in the category's list: with 7 noted, false
    // shows 7 and true shows 8.
    record->element->SetImageIndex(split.smallImage + (second ? 1 : 0), false);
    if (split.largeImage >= 0) record->element->SetImageIndex(split.largeImage + (second ? 1 : 0), true);
}

// Switches the image of every noted button with this element atom, either in Home alone or in all
// the categories except Home. The first command selects the first image, the second command the
// second.
void CVxAVRibbonLayout::UpdateSplitButtons(Atom elementAtom, bool homeOnly, int first, int second, int command)
{
    const Atom home = TheHostApplication().ribbonCategoryAtoms[kHome];
    for (const SplitButton& split : m_splitButtons) {
        // The comparison must equal homeOnly: with true only Home's button passes, with false only
        // those outside Home.
        if (split.element != elementAtom || (split.category == home) != homeOnly) continue;
        // A command that is neither of the two leaves the images as they are.
        if (command == first || command == second) ShowSplitImage(split, command == second);
    }
    // Done once after the loop rather than per button, and also when no image was changed.
    m_bar.ForceRecalcLayout();
}

void CVxAVRibbonLayout::UpdateSelectToolButton(int command)
{
    // Remembers the last select command; others, for example the hand tool, do not overwrite it.
    if (command == ProgramCommandIds::kSelectTool || command == ProgramCommandIds::kSnapshotTool) m_selectCommand = command;
    // Home's button only; UpdateSelectToolButtons does the same for the rest.
    UpdateSplitButtons(QzAtom(kSelectName), true, ProgramCommandIds::kSelectTool, ProgramCommandIds::kSnapshotTool, command);
}

void CVxAVRibbonLayout::UpdateZoomToolButton(int command)
{
    // Only zooming in or out is remembered. A preset or a fit leaves both this value and the
    // button's image unchanged.
    if (command == ProgramCommandIds::kZoomIn || command == ProgramCommandIds::kZoomOut) m_zoomCommand = command;
    UpdateSplitButtons(QzAtom(kZoomToolName), true, ProgramCommandIds::kZoomIn, ProgramCommandIds::kZoomOut, command);
}

// The counterpart for the categories outside Home. It changes images only and leaves
// m_selectCommand alone, so a caller that wants all Select buttons to agree has to call both
// methods.
void CVxAVRibbonLayout::UpdateSelectToolButtons(int command)
{
    UpdateSplitButtons(QzAtom(kSelectName), false, ProgramCommandIds::kSelectTool, ProgramCommandIds::kSnapshotTool, command);
}

// Likewise for the Zoom buttons outside Home, without touching m_zoomCommand.
void CVxAVRibbonLayout::UpdateZoomToolButtons(int command)
{
    UpdateSplitButtons(QzAtom(kZoomToolName), false, ProgramCommandIds::kZoomIn, ProgramCommandIds::kZoomOut, command);
}
