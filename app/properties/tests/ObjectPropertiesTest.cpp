// The Object Properties dialog through the published "ZevaDori" entries, as a plug-in calls
// them, over a page with annotations; and the census of the properties dialogs' slots.
#include <algorithm>

#include <wx/textctrl.h>

#include "GUI/CQzTabPanel.h"
#include "properties/CVxDocPropDlg.h"
#include "properties/CVxObjPropsDlg.h"
#include "host/HostStubEntries.h"
#include "PropertiesTest.h"
#include "Utilities/CQzArray.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// A plug-in's page: it counts what the dialog tells it.
class CountingPanel : public CQzTabPanel {
public:
    // The minimum size gives the otherwise empty panel some extent for the dialog to lay out.
    explicit CountingPanel(wxWindow* parent) : CQzTabPanel(parent) { SetMinSize(wxSize(200, 120)); }
    bool Validate() override { return true; }
    void Apply() override { ++applied; }
    void Notify(int value) override { notices.push_back(value); }
    int applied = 0;
    std::vector<int> notices;
};

// The document's annotation selection as the program keeps it: items of annotation and page.
struct SelectionItem {
    PDAnnot annot;
    ASInt32 pageNum;
};
// Null stands for no annotation selection: SelectionType then returns kNoAtom. A test that sets it
// points it at a local array and has to reset it before returning.
CQzArray* gSelection = nullptr;

Atom SelectionType(AVDoc)
{
    return gSelection ? VX_ENTRY(gCoreHFT, Core_AtomFromString)("Annotation") : kNoAtom;
}

// Stands in the table for the selection entry and returns the array itself, not a copy, so the
// array must outlive each call the dialog makes.
void* Selection(AVDoc)
{
    return gSelection;
}

// Must equal the number of references in the page's /Annots, since SetUp fetches that many and
// m_annots has that size.
constexpr int kAnnotCount = 6;

// Opens a page with six annotations for each test and calls the dialog through the function table.
// The dialog itself is shared by all tests of the suite, so TearDown hides it and
// TearDownTestSuite ends it.
class ObjectProperties : public PropertiesTest {
protected:
    void SetUp() override
    {
        PropertiesTest::SetUp();
        // Object 9 is the signature value of the fourth annotation and not an annotation itself,
        // so /Annots skips it and index 5 in m_annots is object 10. The flags matter to the Locked
        // test: 132 is 128 for locked plus 4 for print.
        CVxAVDoc* doc = OpenPage("annots.pdf", "", "/Annots [4 0 R 5 0 R 6 0 R 7 0 R 8 0 R 10 0 R]",
                                 {"<< /Type /Annot /Subtype /Highlight /Rect [0 0 10 10] /F 4 >>",
                                  "<< /Type /Annot /Subtype /Highlight /Rect [20 0 30 10] /F 2 >>",
                                  "<< /Type /Annot /Subtype /Text /Rect [40 0 50 10] /F 0 >>",
                                  "<< /Type /Annot /Subtype /Widget /FT /Sig /V 9 0 R /Rect [0 20 10 30] >>",
                                  "<< /Type /Annot /Subtype /Widget /FT /Sig /Rect [20 20 30 30] >>",
                                  "<< /Type /Sig /Filter /Adobe.PPKLite >>",
                                  "<< /Type /Annot /Subtype /Square /Rect [40 20 50 30] /F 132 >>"});
        ASSERT_NE(doc, nullptr);
        const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(PdDoc(doc), 0);
        for (int i = 0; i < kAnnotCount; ++i) m_annots[i] = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(page, i);
        // Pairs with the acquire above. The annotation handles stay in use after the page is
        // released.
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    }
    // The dialog lives until the program shuts down.
    static void TearDownTestSuite() { CVxObjPropsDlg::OnAppShuttingDown(nullptr); }
    void TearDown() override
    {
        // With no title and an empty object the entry creates nothing: it returns the dialog's
        // handle while the dialog is shown and null while it is hidden. That makes it a query for
        // whether there is anything to hide.
        if (AVObjProps props = VX_ENTRY(gZevaDoriHFT, AVObjPropsNew_Internal)(nullptr, CosObj{}))
            VX_ENTRY(gZevaDoriHFT, AVObjPropsHide_Internal)(props);
        // The base class goes last, so the dialog is hidden before the fixture's own clean-up
        // runs.
        PropertiesTest::TearDown();
    }

    CosObj Object(int index) const { return VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(m_annots[index]); }
    ASInt32 Flags(int index) const { return VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(m_annots[index]); }
    static AVObjProps New(const wchar_t* title, CosObj object)
    {
        return VX_ENTRY(gZevaDoriHFT, AVObjPropsNew_Internal)(title, object);
    }
    CountingPanel* AddTab(AVObjProps props, const wchar_t* title)
    {
        auto* panel = new CountingPanel(&Frame());
        // The handle parameter carries a wxWindow pointer. The cast to wxWindow* has to come
        // first, because reinterpret_cast does not adjust a derived pointer to its base.
        EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVObjPropsAddTab_Internal)(props, reinterpret_cast<HWND>(static_cast<wxWindow*>(panel)), title), 1);
        return panel;
    }
    // Valid once New has succeeded; before that there may be no instance to dereference.
    static CVxObjPropsDlg& Dialog() { return *CVxObjPropsDlg::Instance(); }

    PDAnnot m_annots[kAnnotCount];
};

}  // namespace

TEST_F(ObjectProperties, ThePublishedEntriesShowThePagesAndRememberTheLastOneOpenedPerSubtype)
{
    // An object without a title is refused, so the dialog is not set up for it.
    EXPECT_EQ(New(nullptr, Object(0)), nullptr);
    const AVObjProps props = New(L"Highlight", Object(0));
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(New(nullptr, CosObj{}), nullptr) << "hidden";
    CountingPanel* appearance = AddTab(props, L"Appearance");
    CountingPanel* general = AddTab(props, L"General");
    VX_ENTRY(gZevaDoriHFT, AVObjPropsShow_Internal)(props);
    EXPECT_EQ(New(nullptr, CosObj{}), props);
    EXPECT_TRUE(Dialog().IsShown());
    EXPECT_EQ(Dialog().GetTitle(), "Highlight Properties");
    EXPECT_EQ(Dialog().Tabs().Count(), 2);
    EXPECT_EQ(Dialog().Tabs().Selection(), 0);
    EXPECT_TRUE(appearance->IsShown());
    // Both pages are applied on the way to being shown, and the selected one once more than the
    // other. The panel does not call Apply itself, so these counts are the dialog's calls.
    EXPECT_EQ(appearance->applied, 2);
    EXPECT_EQ(general->applied, 1);
    // The user opens the second page of a highlight.
    Dialog().Tabs().SetSelection(1);
    EXPECT_TRUE(general->IsShown());
    // The page is remembered by its title and not by its position.
    EXPECT_EQ(Dialog().RememberedTab(), L"General");

    // The second highlight gets the same handle, but its pages start empty: New drops the earlier
    // tabs, and a plug-in has to add them again for each object.
    ASSERT_EQ(New(L"Highlight", Object(1)), props);
    EXPECT_EQ(Dialog().Tabs().Count(), 0);
    AddTab(props, L"Appearance");
    // The remembered title comes into play as the tabs are added: the selection has moved to
    // General by the time it is in, with no call to Show or SelectTab.
    AddTab(props, L"General");
    EXPECT_EQ(Dialog().Tabs().Selection(), 1) << "the page remembered for highlights";
    ASSERT_EQ(New(L"Note", Object(2)), props);
    AddTab(props, L"Appearance");
    AddTab(props, L"General");
    EXPECT_EQ(Dialog().Tabs().Selection(), 0) << "nothing remembered for notes";
    VX_ENTRY(gZevaDoriHFT, AVObjPropsSelectTab_Internal)(props, 1);
    EXPECT_EQ(Dialog().Tabs().Selection(), 1);

    // Clear leaves the dialog open on no object, with the plain title and the Locked box back to
    // unchecked and enabled.
    VX_ENTRY(gZevaDoriHFT, AVObjPropsClear_Internal)(props);
    EXPECT_TRUE(Dialog().LockBox().IsShown());
    EXPECT_TRUE(Dialog().LockBox().IsEnabled());
    EXPECT_FALSE(Dialog().LockBox().GetValue());
    EXPECT_EQ(Dialog().GetTitle(), "Properties");
    VX_ENTRY(gZevaDoriHFT, AVObjPropsHide_Internal)(props);
    EXPECT_EQ(New(nullptr, CosObj{}), nullptr);
    // The address of an unrelated variable serves as a handle New did not return, and Show has to
    // throw on it.
    EXPECT_ANY_THROW(VX_ENTRY(gZevaDoriHFT, AVObjPropsShow_Internal)(reinterpret_cast<AVObjProps>(&gSelection)));
}

// The dialog has no OK button: Enter in a plug-in's page leaves it open; Escape closes it.
TEST_F(ObjectProperties, EnterInAPageLeavesTheDialogOpen)
{
    const AVObjProps props = New(L"Highlight", Object(0));
    ASSERT_NE(props, nullptr);
    CountingPanel* page = AddTab(props, L"Appearance");
    auto* field = new wxTextCtrl(page, wxID_ANY);
    VX_ENTRY(gZevaDoriHFT, AVObjPropsShow_Internal)(props);
    ASSERT_TRUE(PumpUntil([] { return Dialog().IsShownOnScreen(); }));
    // The key is sent to the text field as a character hook event, which wxWidgets passes up
    // through the parents. It thus reaches the dialog the way a key typed in the plug-in's page
    // does.
    const auto press = [field](int key) {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(event);
    };
    press(WXK_RETURN);
    EXPECT_TRUE(Dialog().IsShown());
    // The query form of New confirms that the dialog still counts as open and was not merely left
    // on screen.
    EXPECT_EQ(New(nullptr, CosObj{}), props);
    press(WXK_ESCAPE);
    EXPECT_FALSE(Dialog().IsShown());
}

// The two selection slots of the table are replaced by the functions above for the length of the
// test. Between that and restoring them the checks are all EXPECTs: an ASSERT would return early
// and leave the table changed and gSelection pointing at a dead local.
TEST_F(ObjectProperties, LockedSetsOnlyTheLockedBitOfEverySelectedAnnotation)
{
    const HFTEntry typeEntry = gZevaDoriHFT.table[AVDocGetSelectionType_Internal_Slot];
    const HFTEntry selectionEntry = gZevaDoriHFT.table[AVDocGetSelection_Internal_Slot];
    gZevaDoriHFT.table[AVDocGetSelectionType_Internal_Slot] = reinterpret_cast<HFTEntry>(&SelectionType);
    gZevaDoriHFT.table[AVDocGetSelection_Internal_Slot] = reinterpret_cast<HFTEntry>(&Selection);
    CQzArray selection;
    // The array is given the addresses of these items, so the vector is complete before the first
    // Add and must not grow while the selection is in use.
    std::vector<SelectionItem> items{{m_annots[0], 0}, {m_annots[1], 0}, {m_annots[5], 0}};
    for (SelectionItem& item : items) selection.Add(&item);
    gSelection = &selection;
    // The flags start as 4, 2 and 132. Locking sets 0x80 and gives 132, 130 and 132.
    const ASInt32 before[] = {Flags(0), Flags(1), Flags(5)};

    const AVObjProps props = New(L"Highlight", Object(0));
    CountingPanel* page = AddTab(props, L"General");
    // Unchecked, although the selection holds one annotation that is already locked.
    EXPECT_FALSE(Dialog().LockBox().GetValue());
    Dialog().LockBox().SetValue(true);
    // SetValue sends no event, so the click handler is called directly. It reads the new state
    // from the box.
    Dialog().OnBnClickedCheckLock();
    EXPECT_EQ(Flags(0), before[0] | 0x80);
    EXPECT_EQ(Flags(1), before[1] | 0x80);
    EXPECT_EQ(Flags(5), before[2]) << "already locked, its other flags its own";
    EXPECT_EQ(Flags(2), 0) << "not selected";
    Dialog().LockBox().SetValue(false);
    Dialog().OnBnClickedCheckLock();
    EXPECT_EQ(Flags(0), before[0]);
    EXPECT_EQ(Flags(1), before[1]);
    // Unlocking clears the bit on the whole selection, including the annotation that was locked
    // before the test: 132 becomes 4.
    EXPECT_EQ(Flags(5), before[2] & ~0x80);
    // The page hears of each click once, with 0 for locking and 1 for unlocking.
    EXPECT_EQ(page->notices, (std::vector<int>{0, 1}));

    gSelection = nullptr;
    gZevaDoriHFT.table[AVDocGetSelectionType_Internal_Slot] = typeEntry;
    gZevaDoriHFT.table[AVDocGetSelection_Internal_Slot] = selectionEntry;
    // Without an annotation selection the dialog's own object is locked.
    New(L"Note", Object(2));
    EXPECT_TRUE(Dialog().LockBox().IsEnabled());
    Dialog().LockBox().SetValue(true);
    Dialog().OnBnClickedCheckLock();
    EXPECT_EQ(Flags(2), 0x80);
    // Opening the same object again makes the dialog read its flags afresh, so the box shows the
    // bit that was just written.
    New(L"Note", Object(2));
    EXPECT_TRUE(Dialog().LockBox().GetValue());
}

// Index 3 has a signature value in /V and index 4 has none. Signing therefore disables the box but
// leaves it in view, whereas the catalog, which is no annotation, hides it.
TEST_F(ObjectProperties, ASignedSignatureFieldCannotBeUnlockedAndOtherObjectsHaveNoLockedBox)
{
    New(L"Signature", Object(3));
    EXPECT_TRUE(Dialog().LockBox().IsShown());
    EXPECT_FALSE(Dialog().LockBox().IsEnabled());
    New(L"Signature", Object(4));
    EXPECT_TRUE(Dialog().LockBox().IsEnabled());
    New(L"Document", Catalog(PdDoc(CVxAVDoc::FromHandle(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)()))));
    EXPECT_FALSE(Dialog().LockBox().IsShown());
}

TEST_F(ObjectProperties, TheHostEntryOpensDocumentPropertiesOnSecurity)
{
    EXPECT_EQ(StartTabOfDialogOpenedBy([] { VX_ENTRY(gZevaDoriHFT, AVAppShowDocumentProperties_Internal)(); }),
              CVxDocPropDlg::kSecurityTab);
}

// HostEntryNotBuilt is the placeholder for a slot without an implementation, so a slot that still
// holds it was not filled. A new entry for these dialogs has to be added to this list to be
// covered.
TEST_F(ObjectProperties, EverySlotOfThePropertiesDialogsHoldsItsEntry)
{
    for (int slot : {AVAppShowDocumentProperties_Internal_Slot, AVObjPropsNew_Internal_Slot,
                     AVObjPropsAddTab_Internal_Slot, AVObjPropsShow_Internal_Slot, AVObjPropsHide_Internal_Slot,
                     AVObjPropsClear_Internal_Slot, AVObjPropsSelectTab_Internal_Slot})
        EXPECT_NE(gZevaDoriHFT.table[slot], reinterpret_cast<HFTEntry>(&HostEntryNotBuilt)) << "slot " << slot;
}
