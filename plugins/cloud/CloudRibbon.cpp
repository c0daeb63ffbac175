/*
 * Builds the plug-in's part of the host's ribbon and answers the host's calls from it.
 * AddCloudRibbon splits the host work into guarded steps, so a failure in one leaves the others to
 * run. Tables of ButtonSpec describe the buttons, and AddButton turns a row into a host element.
 * On a click the host passes the row's client data to the execute procedure, which enters the
 * plug-in through InPlugIn; the enabled procedures read the current account and service state.
 */
#include "CloudRibbon.h"

#include <initializer_list>
#include <string_view>

#include "CVxBSSaveAsVeloxCloudChild.h"
#include "CVxBSShareVeloxCloudChild.h"
#include "CloudAccountType.h"
#include "CloudBackstagePage.h"
#include "CloudHost.h"
#include "CloudImages.h"
#include "CloudPlugIn.h"
#include "CloudStringIds.h"
#include "CloudStrings.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "model/ModuleStateScope.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "PluginInit";
// The lines support reports name for the two logged failures.
constexpr int kInitLine = 677;
constexpr int kEnabledTestLine = 290;
// Cell n of both strips holds the picture of a button whose image field is n, so the two must keep
// the same cell order.
constexpr int kSmallStrip = 1004;
constexpr int kLargeStrip = 1005;
constexpr int kAccountIcon = 1103;
// PNG images go back through this one of the element release's slots.
constexpr int kPngImageReleaseSlot = 867;

// Searches the slot names at compile time, so a changed table stops the build at the assertion
// below instead of releasing through a wrong entry. The string_view makes the comparison one of
// characters, not of pointers.
constexpr bool IsElementRelease(int slot)
{
    for (const VxSlotName& s : kZevaDoriSlotNames)
        if (s.slot == slot) return std::string_view(s.entry) == "AVRibbonElementDestroy_Internal";
    return false;
}
static_assert(IsElementRelease(kPngImageReleaseSlot));

vx::fw::ResourceModule* Module() { return &CloudResources(); }
AVResourceModule ModuleHandle() { return reinterpret_cast<AVResourceModule>(Module()); }

// Raises when the core entry is missing, so call it only inside a guarded step.
Atom AtomOf(const char* name) { return QZ_CALL(gCoreHFT, Core_AtomFromString)(name); }

// One guarded part of the ribbon work: a failure is logged and the next part still runs.
template <class Body>
void InitStep(Body&& body)
{
    QzLogAndGoOn(kSource, "PluginInit", kInitLine, body);
}

// Procedures the host calls run in the plug-in's resource module, never with the plug-in gone.
template <class Body>
void InPlugIn(Body body)
{
    if (CloudPlugIn* plugIn = CloudPlugIn::Current()) {
        vx::fw::ModuleStateScope scope(Module());
        body(*plugIn);
    }
}

// The kind travels as a number inside the client-data pointer, as AddButton stored it; the pointer
// is never dereferenced.
void StartWorkflowProc(void* kind)
{
    InPlugIn([kind](CloudPlugIn& p) { p.StartWorkflow(static_cast<CloudWorkflowKind>(reinterpret_cast<intptr_t>(kind))); });
}

void OpenCloudWebPage(void* page)
{
    InPlugIn([page](CloudPlugIn& p) { p.OpenPage(static_cast<CloudRequestKind>(reinterpret_cast<intptr_t>(page))); });
}

void ShowAccountPopup(void*)
{
    InPlugIn([](CloudPlugIn& p) { p.ShowAccountPopup(); });
}


ASBool IsVerified(void*)
{
    CloudPlugIn* p = CloudPlugIn::Current();
    return p && p->Service().GetAccountState() == kCloudVerified;
}

ASBool IsAlways(void*) { return true; }

ASBool IsUpgradeEnabledProc(void*)
{
    CloudPlugIn* p = CloudPlugIn::Current();
    // IsVerified is true only with a plug-in object, so testing it first keeps a null p from being
    // used.
    return IsVerified(nullptr) && IsUpgradeEnabled(p->Service().GetAccountType());
}

ASBool IsUpgradePermittedProc(void*)
{
    CloudPlugIn* p = CloudPlugIn::Current();
    // Unlike the enabled test, this answers true without a plug-in object and does not ask for a
    // verified account.
    return !p || IsUpgradePermitted(p->Service().GetAccountType());
}

ASBool IsServiceIdle(void*)
{
    CloudPlugIn* p = CloudPlugIn::Current();
    return p && !p->Service().IsBusy();
}

// One button as data. The index is a position in the panel; label, tooltip and description are
// string ids; image is the cell in both strips; clientData is a workflow kind or a page and must
// match what execute casts it to.
struct ButtonSpec {
    const char* element;
    const char* category;
    const char* panel;
    int index;
    int label, tooltip, description, image;
    const char* keys;
    AVRibbonProc execute;
    intptr_t clientData;
    AVRibbonComputeProc enabled;
};

constexpr const char* kCloud = "AVRibbon:Cloud:Category";
constexpr const char* kWorkflowPanel = "AVRibbon:Panel:VeloxCloud:Workflow";
constexpr const char* kAccountPanel = "AVRibbon:Panel:VeloxCloud:Account";
constexpr const char* kHelpPanel = "AVRibbon:Panel:VeloxCloud:Help";
constexpr const char* kHome = "AVRibbon:Home:Category";
// Also looked up in the cloud and review categories, to place new panels after a panel of this
// name.
constexpr const char* kHomeTools = "AVRibbon:Tools:Panel";
constexpr const char* kReview = "AVRibbon:Review:Category";
constexpr const char* kReviewPanel = "AVRibbon:CloudReview:Panel";

// The workflow buttons need an idle service and an open document, the account pages a verified
// account, and the help pages nothing. The upgrade page also depends on the account type.
const ButtonSpec kCloudButtons[] = {
    {"AVRibbon:VeloxCloud:RequestSignature:Btn", kCloud, kWorkflowPanel, 0, 1092, 1090, 1091, 1, "R", &StartWorkflowProc,
     kCloudRequestSignature, &OnVeloxCloudWorkflowEnabledProc},
    {"AVRibbon:VeloxCloud:Share:Btn", kCloud, kWorkflowPanel, 1, 1089, 1087, 1088, 2, "E", &StartWorkflowProc, kCloudShare,
     &OnVeloxCloudWorkflowEnabledProc},
    {"AVRibbon:VeloxCloud:Collaborate:Btn", kCloud, kWorkflowPanel, 2, 1035, 1084, 1085, 0, "C", &StartWorkflowProc,
     kCloudCollaborate, &OnVeloxCloudWorkflowEnabledProc},
    {"AVRibbon:VeloxCloud:Documents:Btn", kCloud, kAccountPanel, 0, 1036, 1021, 1025, 3, "D", &OpenCloudWebPage,
     kCloudListPage, &IsVerified},
    {"AVRibbon:VeloxCloud:ManageAccount:Btn", kCloud, kAccountPanel, 1, 1037, 1026, 1027, 4, "M", &OpenCloudWebPage,
     kCloudAccountPage, &IsVerified},
    {"AVRibbon:VeloxCloud:UpgradeAccount:Btn", kCloud, kAccountPanel, 2, 1038, 1028, 1029, 5, "U", &OpenCloudWebPage,
     kCloudUpgradePage, &IsUpgradeEnabledProc},
    {"AVRibbon:VeloxCloud:LearnMore:Btn", kCloud, kHelpPanel, 0, 1039, 1030, 1031, 6, "L", &OpenCloudWebPage,
     kCloudLearnMorePage, &IsAlways},
    {"AVRibbon:VeloxCloud:FAQ:Btn", kCloud, kHelpPanel, 1, 1040, 1032, 1034, 7, "F", &OpenCloudWebPage, kCloudFaqPage,
     &IsAlways},
};

// Here the index is added to the number of host buttons that AddHomeButtons finds; it is not the
// final position.
const ButtonSpec kHomeButtons[] = {
    {"AVRibbon:Home:RequestSignature:Btn", kHome, kHomeTools, 0, 1092, 1090, 1091, 1, "Q", &StartWorkflowProc,
     kCloudRequestSignature, &OnVeloxCloudWorkflowEnabledProc},
    {"AVRibbon:Home:Share:Btn", kHome, kHomeTools, 1, 1089, 1087, 1088, 2, "A", &StartWorkflowProc, kCloudShare,
     &OnVeloxCloudWorkflowEnabledProc},
    {"AVRibbon:Home:Collaborate:Btn", kHome, kHomeTools, 2, 1035, 1084, 1085, 0, "B", &StartWorkflowProc,
     kCloudCollaborate, &OnVeloxCloudWorkflowEnabledProc},
};

const ButtonSpec kReviewButton = {"AVRibbon:Review:Collaborate:Btn", kReview, kReviewPanel, 0, 1035, 1084, 1085, 0, "A",
                                  &StartWorkflowProc, kCloudCollaborate, &OnVeloxCloudWorkflowEnabledProc};

struct Images {
    AVRibbonImageList small = nullptr;
    AVRibbonImageList large = nullptr;
};

void InsertPanel(int index, AVRibbonBar bar, const char* category, const char* panel, int name)
{
    const CCT2ASText text(CloudLoadString(name).c_str());
    QZ_CALL(gZevaDoriHFT, AVRibbonBarInsertPanelNameWithASText_Internal)(index, bar, AtomOf(category), AtomOf(panel),
                                                                          text.Get(), nullptr);
}

void AddCloudPanels(AVRibbonBar bar)
{
    const Atom cloud = AtomOf(kCloud);
    // An existing workflow panel is taken to mean that all three are there, so a second run adds
    // none.
    if (QZ_CALL(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, cloud, AtomOf(kWorkflowPanel))) return;
    AVRibbonPanel tools = QZ_CALL(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, cloud, AtomOf(kHomeTools));
    // With the tools panel at index 0 the new panels get 1, 2 and 3; without it, 0, 1 and 2.
    const int base = tools ? 1 + QZ_CALL(gZevaDoriHFT, AVRibbonPanelGetIndex_Internal)(tools) : 0;
    InsertPanel(base, bar, kCloud, kWorkflowPanel, 1018);
    InsertPanel(base + 1, bar, kCloud, kAccountPanel, 1019);
    InsertPanel(base + 2, bar, kCloud, kHelpPanel, 1020);
}

void AddButton(AVRibbonBar bar, const ButtonSpec& spec, int index, const Images& images)
{
    InitStep([&] {
        const CCT2ASText label(CloudLoadString(spec.label).c_str());
        AVRibbonElement button = QZ_CALL(gZevaDoriHFT, AVRibbonButtonNewWithASText_Internal)(label.Get(), 0, -1);
        AVElementResource resource = QZ_CALL(gZevaDoriHFT, AVRibbonBarInsertElement_Internal)(
            index, bar, AtomOf(spec.category), AtomOf(spec.panel), AtomOf(spec.element), button);
        if (!resource) return;
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(resource, spec.execute,
                                                                       reinterpret_cast<void*>(spec.clientData));
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetComputeEnabledProc_Internal)(resource, spec.enabled, nullptr);
        // Both fields are compared because clientData alone could equal the number of a workflow
        // kind.
        if (spec.execute == &OpenCloudWebPage && spec.clientData == kCloudUpgradePage)
            QZ_CALL(gZevaDoriHFT, AVElementResourceSetComputePermittedProc_Internal)(resource, &IsUpgradePermittedProc,
                                                                                    nullptr);
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetKeys_Internal)(resource, spec.keys);
        const CCT2ASText tooltip(CloudLoadString(spec.tooltip).c_str());
        const CCT2ASText description(CloudLoadString(spec.description).c_str());
        QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetToolTipTextWithASText_Internal)(button, tooltip.Get());
        QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetDescriptionWithASText_Internal)(button, description.Get());
        QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetSmallImage_Internal)(button, images.small, spec.image);
        QZ_CALL(gZevaDoriHFT, AVRibbonButtonSetLargeImage_Internal)(button, images.large, spec.image);
    });
}

void AddAccountButton(AVRibbonBar bar, CloudPlugIn& plugIn)
{
    InitStep([&] {
        AVRibbonIcon icon = CloudRibbonIcon(kAccountIcon, kCloudAccountIconSize);
        const CCT2ASText label(CloudLoadString(CloudStringIds::kServiceName).c_str());
        AVRibbonElement button = QZ_CALL(gZevaDoriHFT, AVRibbonTabButtonNewWithASText_Internal)(label.Get(), icon, -1);
        AVElementResource resource =
            QZ_CALL(gZevaDoriHFT, AVRibbonBarAddToTabs_Internal)(bar, AtomOf("AVRibbon:Account::Btn"), button);
        if (!resource) return;
        // The user interface learns of the button only once the host has put it on the bar, so
        // account updates do not go to an element that was not added.
        plugIn.Ui().SetAccountButtonElement(button);
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetComputeEnabledProc_Internal)(resource, &IsServiceIdle, nullptr);
        QZ_CALL(gZevaDoriHFT, AVElementResourceSetExecuteProc_Internal)(resource, &ShowAccountPopup, nullptr);
    });
}

void AddHomeButtons(AVRibbonBar bar, const Images& images)
{
    int n = 0;
    InitStep([&] {
        const Atom home = AtomOf(kHome);
        const Atom tools = AtomOf(kHomeTools);
        // Counts which of these three host buttons are present, so that the plug-in's buttons
        // follow them. With two found, n is 2 and the new buttons take positions 2, 3 and 4. A
        // failure leaves the count reached so far.
        for (const char* element : {"AVRibbon:Select:Btn", "AVRibbon:TypeText:Btn", "AVRibbon:StampSignature:Btn"})
            if (QZ_CALL(gZevaDoriHFT, AVRibbonBarGetElementResource_Internal)(bar, home, tools, AtomOf(element))) ++n;
    });
    for (const ButtonSpec& spec : kHomeButtons) AddButton(bar, spec, n + spec.index, images);
}

void AddReviewButton(AVRibbonBar bar, const Images& images)
{
    InitStep([&] {
        const Atom review = AtomOf(kReview);
        // Leaves this step only: the button below is still added to the existing panel.
        if (QZ_CALL(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, review, AtomOf(kReviewPanel))) return;
        AVRibbonPanel after = QZ_CALL(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, review, AtomOf("AVRibbon:Comment:Panel"));
        if (!after) after = QZ_CALL(gZevaDoriHFT, AVRibbonBarGetPanel_Internal)(bar, review, AtomOf(kHomeTools));
        // A found panel at index 2 gives 3. With neither panel the index is 4, the three home
        // buttons plus one.
        const int index = after ? 1 + QZ_CALL(gZevaDoriHFT, AVRibbonPanelGetIndex_Internal)(after)
                                : static_cast<int>(std::size(kHomeButtons)) + 1;
        InsertPanel(index, bar, kReview, kReviewPanel, 1042);
    });
    AddButton(bar, kReviewButton, 0, images);
}

template <class Content>
wxWindow* PageContent(wxWindow* parent)
{
    // Gives a content class the shape of a plain function, so that CloudBackstagePage can be told
    // which content to make; the new window belongs to its parent, as usual in wxWidgets.
    return new Content(parent);
}

void AddBackstagePage(AVRibbonBar bar, CloudPlugIn& plugIn, const char* button, int png, wxWindow* page)
{
    // Handed over before any host call, so the window is destroyed with the plug-in even if the
    // page cannot be added.
    plugIn.KeepWindow(page);
    InitStep([&] {
        AVRibbonPngImage image = QZ_CALL(gZevaDoriHFT, AVRibbonPngImageNew_Internal)(png, ModuleHandle());
        const CCT2ASText title(L"Velox Cloud");
        AVBackstagePage added =
            QZ_CALL(gZevaDoriHFT, AVRibbonBarAddBackstagePageWithASText_Internal)(bar, AtomOf(button), image, title.Get(), 0);
        // Released after the page call whether or not a page came back; a null image is skipped.
        if (image)
            QzEntryOf<AVRibbonElementDestroy_Internal_Proc>(gZevaDoriHFT, kPngImageReleaseSlot)(
                reinterpret_cast<AVRibbonElement>(image));
        if (added) QZ_CALL(gZevaDoriHFT, AVBackstagePageSetWindow_Internal)(added, reinterpret_cast<HWND>(page));
    });
}

}  // namespace

ASBool OnVeloxCloudWorkflowEnabledProc(void*)
{
    // Stays false when the plug-in is gone or the test raises, so the workflow buttons are then
    // disabled.
    ASBool enabled = false;
    InPlugIn([&](CloudPlugIn& p) {
        QzLogAndGoOn(kSource, "OnVeloxCloudWorkflowEnabledProc", kEnabledTestLine,
                     [&] { enabled = p.IsWorkflowEnabled(); });
    });
    return enabled;
}

bool AddCloudRibbon(CloudPlugIn& plugIn)
{
    AVRibbonBar bar = nullptr;
    InitStep([&] { bar = QZ_CALL(gZevaDoriHFT, AVAppGetRibbonBar_Internal)(); });
    // The one failure reported to PluginInit; later guarded steps only log theirs.
    if (!bar) return false;
    // Panels come before the buttons, which are inserted into them by name.
    InitStep([&] { AddCloudPanels(bar); });
    Images images;
    InitStep([&] {
        images.small = QZ_CALL(gZevaDoriHFT, AVRibbonImageListLoad_Internal)(kSmallStrip, false, ModuleHandle());
        images.large = QZ_CALL(gZevaDoriHFT, AVRibbonImageListLoad_Internal)(kLargeStrip, true, ModuleHandle());
    });
    for (const ButtonSpec& spec : kCloudButtons) AddButton(bar, spec, spec.index, images);
    AddAccountButton(bar, plugIn);
    AddHomeButtons(bar, images);
    AddReviewButton(bar, images);
    // Both pages need the main window as their parent and are left out without one.
    if (wxWindow* frame = CloudMainFrame()) {
        AddBackstagePage(bar, plugIn, "AVRibbon:Main:SaveAs:Btn", 2024,
                         new CloudBackstagePage(frame, &PageContent<CVxBSSaveAsVeloxCloudChild>));
        AddBackstagePage(bar, plugIn, "AVRibbon:Main:Share:Btn", 2025,
                         new CloudBackstagePage(frame, &PageContent<CVxBSShareVeloxCloudChild>));
    }
    // The lists must last until the buttons have been given their pictures, so they are released
    // only at the end.
    InitStep([&] {
        for (AVRibbonImageList list : {images.small, images.large})
            if (list) QZ_CALL(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(list);
    });
    return true;
}
