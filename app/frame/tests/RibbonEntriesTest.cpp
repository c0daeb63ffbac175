// The ribbon's "ZevaDori" entries as plug-ins call them through the published table.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/image.h>
#include <wx/mstream.h>

#include "frame/CVxAVRibbonBar.h"
#include "frame/CVxAVRibbonImages.h"
#include "HostCore.h"
#include "host/HostStubEntries.h"
#include "host/HostTables.h"
#include "frame/ProgramEntryInstall.h"
#include "ribbon/model/RibbonButton.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/ResourceModule.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// Calls the ribbon entries through the published table and compares what they return with a bar
// that the test owns. Entries reach that bar by handle, so a test first makes it the main one and
// then asks for its handle. Content is built from the outside in, category, panel, element, and an
// element belongs to the ribbon only once adding it has succeeded. The last tests build PNG data
// in memory and put it into a resource module, so that no picture files are needed.
class RibbonEntriesTest : public ::testing::Test {
protected:
    // The host publishes its table as it starts, with the program's entries in it.
    static void SetUpTestSuite()
    {
        InstallProgramEntries();
        HostCore::Started().Start();
    }
    void SetUp() override { core.Reset(); }
    Atom A(const char* name) { return core.AtomOf(name); }

    HostCore& core = HostCore::Started();
};

TEST_F(RibbonEntriesTest, EverySlotOfTheRibbonAndTheMainWindowIsFilled)
{
    const int slots[] = {33,  34,  35,  546, 555, 556, 557, 558, 559, 560, 561, 562, 563, 564, 565, 566, 567, 568,
                         569, 570, 571, 572, 573, 574, 575, 576, 577, 578, 640, 651, 652, 653, 660, 661, 662, 663,
                         664, 665, 673, 677, 681, 682, 687, 688, 689, 701, 711, 712, 713, 715, 716, 717, 718, 719,
                         725, 749, 750, 764, 765, 779, 792, 793, 795, 808, 825, 826, 836, 838, 847, 853, 858, 859,
                         862, 863, 864, 865, 866, 867};
    // Compares each slot with the placeholder entry and goes on after a failure, so one run lists
    // every gap.
    for (int slot : slots)
        EXPECT_NE(ZevaDoriEntries().EntryAt(slot), reinterpret_cast<HFTEntry>(&HostEntryNotBuilt)) << "slot " << slot;
}

TEST_F(RibbonEntriesTest, WithoutTheRibbonEntriesGiveTheirFailureValue)
{
    // No main bar is set in this test, so the handle is null; the entries that follow accept that
    // and answer null, -1 or false.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)(), nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddCategory_Internal)(nullptr, A("Home"), "Home"), nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetCategoryIndex_Internal)(nullptr, A("Home")), -1);
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)());
    // This entry raises for a null bar instead of answering a failure value. Reaching the line
    // after the call therefore means the error was not raised. The exception is thrown as a
    // pointer and has to be caught as one.
    try {
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarInsertPanelName_Internal)(0, nullptr, A("Home"), A("View"), "View", nullptr);
        ADD_FAILURE() << "slot 559 returned";
    } catch (CVxException* e) {
        EXPECT_EQ(e->GetErrorCode(), kVxErrBadParameter);
    }
}

TEST_F(RibbonEntriesTest, PlugInsBuildRibbonContentByName)
{
    CVxAVRibbonBar bar;
    CVxAVRibbonBar::SetMain(&bar);
    const AVRibbonBar handle = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    ASSERT_EQ(CVxAVRibbonBar::FromHandle(handle), &bar);
    ASSERT_NE(VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddCategory_Internal)(handle, A("Plug"), "Plug-In"), nullptr);
    const AVRibbonPanel panel =
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddPanelName_Internal)(handle, A("Plug"), A("Panel"), "Panel", nullptr);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonPanelGetIndex_Internal)(panel), 0);

    // The first id allocated in this test, which is why the lookup below asks for 21000. Once the
    // element is added the ribbon owns it, so nothing here deletes it.
    auto* button = new vx::ribbon::RibbonButton(CVxAVRibbonBar::AllocateRibbonCommandID(), L"Button");
    const AVElementResource record = VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddElement_Internal)(
        handle, A("Plug"), A("Panel"), A("Button"), reinterpret_cast<AVRibbonElement>(button));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarFindElementResourceByID_Internal)(handle, 21000, 0), record);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVElementResourceGetIndex_Internal)(record), 0);

    // A name taken: the element stays the plug-in's, to destroy itself.
    std::unique_ptr<vx::ribbon::RibbonButton> second = std::make_unique<vx::ribbon::RibbonButton>(21001, L"Second");
    // Only the raw pointer is lent: the unique_ptr stays the owner because the call is refused.
    // Had the ribbon accepted the element, it would be freed twice.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddElement_Internal)(handle, A("Plug"), A("Panel"), A("Button"),
                                                                     reinterpret_cast<AVRibbonElement>(second.get())),
              nullptr);
    // A backstage name nobody registered has no command id.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetBackstageElementID_Internal)(handle, A("Nobody")), -1);

    // No module is given, so the list has no picture to load. The handle is still valid and has to
    // be destroyed, while extracting index 0 gives null.
    const AVRibbonImageList list = VX_ENTRY(gZevaDoriHFT, AVRibbonImageListNew_Internal)(1, 16, 16, nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonImageListExtractIcon_Internal)(list, 0), nullptr) << "an empty list";
    VX_ENTRY(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(list);

    VX_ENTRY(gZevaDoriHFT, AVRibbonBarRemoveElement_Internal)(handle, A("Plug"), A("Panel"), A("Button"));
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarGetElementResource_Internal)(handle, A("Plug"), A("Panel"), A("Button")),
              nullptr);
}

// A group's buttons are found, and refused twice, by their own names only: a name below one of
// them names another record.
TEST_F(RibbonEntriesTest, AGroupLooksItsButtonsUpOneLevelDown)
{
    CVxAVRibbonBar bar;
    CVxAVRibbonBar::SetMain(&bar);
    const AVRibbonBar handle = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddCategory_Internal)(handle, A("Plug"), "Plug-In");
    VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddPanelName_Internal)(handle, A("Plug"), A("Panel"), "Panel", nullptr);
    const AVRibbonElement group = VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupNew_Internal)();
    const auto button = [] { return VX_ENTRY(gZevaDoriHFT, AVRibbonButtonNew_Internal)("Button", 0, -1); };
    const AVRibbonElement outside = button();
    // A group gets its record by being added to the ribbon, so before that it cannot take buttons.
    // The refused button stays with the caller and is used again below.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupAddButton_Internal)(group, A("First"), outside), nullptr)
        << "a group not on the ribbon";
    ASSERT_NE(VX_ENTRY(gZevaDoriHFT, AVRibbonBarAddElement_Internal)(handle, A("Plug"), A("Panel"), A("Group"), group),
              nullptr);
    const AVElementResource first =
        VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupAddButton_Internal)(group, A("First"), outside);
    ASSERT_NE(first, nullptr);
    // Deep is placed below First, two levels under the group, so that the next lookups can tell a
    // direct button from one further down.
    ASSERT_NE(VX_ENTRY(gZevaDoriHFT, AVElementResourceAddSubItem_Internal)(first, A("Deep"), button()), nullptr);

    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupGetButton_Internal)(group, A("First")), first);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupGetButton_Internal)(group, A("Deep")), nullptr);
    const AVRibbonElement again = button();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupAddButton_Internal)(group, A("First"), again), nullptr);
    // Refused because the name First is taken in the group, so this button is still the test's to
    // destroy.
    VX_ENTRY(gZevaDoriHFT, AVRibbonElementDestroy_Internal)(again);
    // The Deep below First does not block the name here: the check looks only at the group's
    // direct buttons, and the lookup then finds this new record.
    const AVElementResource deep = VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupAddButton_Internal)(group, A("Deep"), button());
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonButtonsGroupGetButton_Internal)(group, A("Deep")), deep);
}

// A square PNG file of that side.
std::vector<std::uint8_t> PngOfSize(int side)
{
    // wxImage can write PNG only with its handler registered, so the handlers are added on first
    // use and not again on later calls.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
    wxMemoryOutputStream out;
    wxImage(side, side).SaveFile(out, wxBITMAP_TYPE_PNG);
    std::vector<std::uint8_t> png(out.GetSize());
    out.CopyTo(png.data(), png.size());
    return png;
}

TEST_F(RibbonEntriesTest, TheDestroySlotReleasesThePngImagesOfSlot866)
{
    const std::vector<std::uint8_t> png = PngOfSize(4);
    vx::fw::ResourceModule module(L"PngImages");
    module.AddData(vx::fw::ResourceKind::Image, 7, png);
    const AVRibbonPngImage image =
        VX_ENTRY(gZevaDoriHFT, AVRibbonPngImageNew_Internal)(7, reinterpret_cast<AVResourceModule>(&module));
    ASSERT_NE(image, nullptr);

    const auto destroy = VX_ENTRY(gZevaDoriHFT, AVRibbonElementDestroy_Internal);
    // The destroy entry takes an element handle, yet it also accepts an image made by slot 866 and
    // has to recognise it, since an image is not an element.
    destroy(reinterpret_cast<AVRibbonElement>(image));
    // ReleasePngImage answers false for an image it no longer knows, which proves that the call
    // above released it.
    EXPECT_FALSE(CVxAVRibbonImages::ReleasePngImage(image)) << "released by slot 867 already";
    destroy(nullptr);
}

TEST_F(RibbonEntriesTest, ASquarePictureAskedForAtAnotherSizeIsScaledNotCut)
{
    // The side of 64 is chosen against the 24 asked for: cutting would give two whole cells (64 /
    // 24), scaling gives one. So index 0 has to be a 24 by 24 icon and index 1 null.
    const std::vector<std::uint8_t> png = PngOfSize(64);
    vx::fw::ResourceModule module(L"Icons");
    module.AddData(vx::fw::ResourceKind::Image, 1103, png);
    const AVRibbonImageList list = VX_ENTRY(gZevaDoriHFT, AVRibbonImageListNew_Internal)(
        1103, 24, 24, reinterpret_cast<AVResourceModule>(&module));
    const auto* icon = reinterpret_cast<const vx::ribbon::RibbonImage*>(
        VX_ENTRY(gZevaDoriHFT, AVRibbonImageListExtractIcon_Internal)(list, 0));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 24);
    EXPECT_EQ(icon->height, 24);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonImageListExtractIcon_Internal)(list, 1), nullptr) << "one cell, not two";
    // An extracted icon belongs to the caller and is deleted apart from the list it came from.
    delete icon;
    VX_ENTRY(gZevaDoriHFT, AVRibbonImageListDestroy_Internal)(list);
}

}  // namespace
