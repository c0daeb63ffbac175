// The dialog's frame, the Summary page and the custom values dialog.
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "properties/CClickableStatic.h"
#include "properties/CVxDocPropCustomValueDlg.h"
#include "properties/CVxDocPropDlg.h"
#include "properties/CVxDocPropTabInitialViewDlg.h"
#include "properties/CVxDocPropTabSummaryDlg.h"
#include "properties/CVxDocPropUtils.h"
#include "Cos/CQzCosObj.h"
#include "EncryptedPdf.h"
#include "properties/DocCustomProperty.h"
#include "NativePath.h"
#include "PropertiesTest.h"
#include "ReplacedEntry.h"
#include "ShownText.h"
#include "Utilities/CQzDate.h"
#include "Utilities/QzUnit.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/Accelerator.h"
#include "model/CommandEvent.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "ProgramCommandIds.h"

namespace {

// Adds two ways to open a document to the shared fixture: bare, or with two custom information
// values. Both return null when opening fails, so a test checks the pointer before using it.
class DocumentProperties : public PropertiesTest {
protected:
    CVxAVDoc* OpenPlain(const std::string& name = "plain.pdf") { return OpenPage(name, "", ""); }
    // A document whose information holds two custom values: Company "Acme" and Count "7".
    CVxAVDoc* OpenWithCustomValues()
    {
        CVxAVDoc* doc = OpenPlain();
        if (!doc) return nullptr;
        // The last argument is the value's length in bytes, so it has to follow the text: 4 for
        // Acme, 1 for 7.
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "Company", "Acme", 4);
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "Count", "7", 1);
        return doc;
    }
};

// The id must belong to a window inside the page, since the result of FindWindow is used at once.
std::wstring Label(wxWindow& page, int id)
{
    return page.FindWindow(id)->GetLabel().ToStdWstring();
}

// SetValue, unlike ChangeValue, sends a text event, so a dialog reacts as it does to typing. The
// cast is unchecked: the id must be that of a text control.
void Type(wxWindow& page, int id, const wxString& text)
{
    static_cast<wxTextCtrl*>(page.FindWindow(id))->SetValue(text);
}

}  // namespace

// Opened on a tab, the dialog switches its tabs with the toolkit notebooks' keys: Ctrl+Tab from
// the last to the first, Ctrl+Page Down and Ctrl+Page Up on and back, Ctrl+Shift+Tab from the
// first to the last.
TEST_F(DocumentProperties, OpensOnItsStartTabAndTheNotebookKeysSwitchTabsRoundTheEnds)
{
    ASSERT_NE(OpenPlain(), nullptr);
    // Tabs run from 0 to 3. The values 4, 99 and -1 lie outside that range and must fall back to
    // tab 0.
    const std::pair<int, int> cases[] = {{3, 3}, {1, 1}, {4, 0}, {99, 0}, {-1, 0}};
    for (const auto& [startTab, shownTab] : cases) {
        // A lambda cannot portably capture structured bindings before C++20, so the pair is copied
        // into plain variables first.
        const int start = startTab, shown = shownTab;
        CVxDocPropDlg dialog(start, nullptr);
        RunModal<CVxDocPropDlg>(dialog, [&](CVxDocPropDlg& d) {
            EXPECT_EQ(d.Tabs().Selection(), shown) << start;
            EXPECT_TRUE(d.Tabs().Panel(shown)->IsShown()) << start;
            // One start tab is enough for the keys, and 3 is chosen because the first Ctrl+Tab
            // then has to wrap round the end.
            if (start != 3) return;
            ASSERT_TRUE(PumpUntil([&] { return d.IsShownOnScreen(); }));
            PointAt(&d);
            // Each step starts from the tab the previous one reached: 3 wraps to 0, on to 1, back
            // to 0, then wraps to 3. Reordering the rows changes the expected tabs.
            const std::tuple<int, int, int> keys[] = {{WXK_TAB, wxMOD_CONTROL, 0},
                                                      {WXK_PAGEDOWN, wxMOD_CONTROL, 1},
                                                      {WXK_PAGEUP, wxMOD_CONTROL, 0},
                                                      {WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, 3}};
            for (const auto& [key, modifiers, tab] : keys) {
                wxUIActionSimulator().Char(key, modifiers);
                EXPECT_TRUE(PumpUntil([&d, tab = tab] { return d.Tabs().Selection() == tab; })) << key;
                EXPECT_TRUE(d.Tabs().Panel(tab)->IsShown()) << key;
            }
            // The last key left tab 3 selected, so the Summary page has to be hidden again.
            EXPECT_FALSE(d.SummaryPage()->IsShown());
        });
    }
}

// Enter typed in a one-line field: OK on the Summary page (the title is written), nothing on the
// Initial View page, where the dialog stays open.
TEST_F(DocumentProperties, EnterInASummaryFieldPressesOkAndInTheInitialViewPageDoesNothing)
{
    CVxAVDoc* doc = OpenPlain();
    ASSERT_NE(doc, nullptr);
    struct Case {
        int tab;
        int field;
        bool ends;
    };
    // The first case must end the dialog, the second must leave it open. The title written by the
    // first is read after the loop, so the second also must not disturb it.
    for (const Case& c : {Case{CVxDocPropDlg::kSummaryTab, CVxDocPropTabSummaryDlg::kTitleId, true},
                          Case{CVxDocPropDlg::kInitialViewTab, CVxDocPropTabInitialViewDlg::kPageId, false}}) {
        CVxDocPropDlg dialog(c.tab, nullptr);
        bool open = true;
        const int result = RunModal<CVxDocPropDlg>(dialog, [&](CVxDocPropDlg& d) {
            wxWindow* field = d.FindWindow(c.field);
            // A real click gives the field the keyboard, which the simulated keys need. The point
            // lies 10 pixels in from the left edge at half height, inside a one-line box.
            ClickAt(field, wxPoint(10, field->GetSize().y / 2));
            ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == field; })) << c.field;
            if (c.ends) wxUIActionSimulator().Text("Entered");
            wxUIActionSimulator().Char(WXK_RETURN);
            if (c.ends) {
                // The result of the wait is not tested here: if the dialog fails to close, IsModal
                // below stays true and the check after the callback reports it.
                PumpUntil([&] { return !d.IsModal(); });
            } else {
                // A key typed after Enter shows that Enter was handled before it.
                wxUIActionSimulator().Text("7");
                PumpUntil([&] { return static_cast<wxTextCtrl*>(field)->GetValue().Contains("7"); });
            }
            // This has to be read inside the callback, because once RunModal has returned the
            // dialog has ended in both cases.
            open = d.IsModal();
        });
        EXPECT_EQ(open, !c.ends) << c.field;
        // A dialog still open when the callback returns is closed from outside, hence IdCancel for
        // the page where Enter does nothing.
        EXPECT_EQ(result, c.ends ? CVxDocPropDlg::IdOk : CVxDocPropDlg::IdCancel) << c.field;
    }
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Title"), "Entered");
}

// A document that withholds the right to change its information (0x8) keeps the Summary's fields
// closed, one that withholds changing its view settings (0x20) the Initial View's; OK writes
// only what the other page allows.
TEST_F(DocumentProperties, WhatTheDocumentWithholdsIsDisabledAndOkWritesNothingOfIt)
{
    using View = CVxDocPropTabInitialViewDlg;
    using Summary = CVxDocPropTabSummaryDlg;
    const int summaryIds[] = {Summary::kTitleId,    Summary::kAuthorId,  Summary::kSubjectId,
                              Summary::kKeywordsId, Summary::kBaseURLId, Summary::kEditId};
    const int viewIds[] = {View::kNavigationId,  View::kLayoutId,       View::kZoomId,         View::kPageId,
                           View::kFitWindowId,   View::kCenterWindowId, View::kFullScreenId,   View::kWindowTitleId,
                           View::kHideMenubarId, View::kHideToolbarId,  View::kHideWindowUIId, View::kFacingId};
    struct Case {
        int32_t withheld;
        bool summaryOpen;
        bool viewOpen;
    };
    // Each case withholds exactly one bit, so one page is closed while the other stays open and
    // shows that the two rights do not affect each other.
    for (const Case& c : {Case{0x8, false, true}, Case{0x20, true, false}}) {
        // Each case gets a file of its own. The number is written in decimal, so the names are
        // withheld8.pdf and withheld32.pdf.
        const std::string name = "withheld" + std::to_string(c.withheld) + ".pdf";
        CVxAVDoc* doc = Open(RestrictedPdf(name, "owner", vxtest::kAllPermissions & ~c.withheld));
        ASSERT_NE(doc, nullptr) << c.withheld;
        CVxDocPropDlg dialog(0, nullptr);
        RunModal<CVxDocPropDlg>(dialog, [&](CVxDocPropDlg& d) {
            for (int id : summaryIds) EXPECT_EQ(d.SummaryPage()->FindWindow(id)->IsEnabled(), c.summaryOpen) << id;
            for (int id : viewIds) EXPECT_EQ(d.InitialViewPage()->FindWindow(id)->IsEnabled(), c.viewOpen) << id;
            // Setting a value from code works on a disabled control too. Both pages are therefore
            // changed in both cases, and it is OK that must leave out what the document withholds.
            Type(*d.SummaryPage(), Summary::kTitleId, "Changed");
            auto* fit = static_cast<wxCheckBox*>(d.InitialViewPage()->FindWindow(View::kFitWindowId));
            fit->SetValue(true);
            // wxCheckBox::SetValue sends no event, so the click's event is sent by hand; without
            // it the page would not learn of the change.
            SendCommand(fit, wxEVT_CHECKBOX, 1);
            d.OnOK();
        });
        // The comparison itself is compared with the flag: the title must be written when the
        // Summary is open and must be missing when it is closed.
        EXPECT_EQ(InfoBytes(PdDoc(doc), "Title") == "Changed", c.summaryOpen) << c.withheld;
        const CosObj preferences = Get(Catalog(PdDoc(doc)), "ViewerPreferences");
        // Type 0 is the null object, which stands for a missing entry. With 0x8 withheld the
        // dictionary must therefore exist, and with 0x20 withheld it must not.
        EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(preferences) != 0, c.viewOpen) << c.withheld;
    }
}

// Checks both places the pages write to, the information dictionary for the title and the catalog
// for the viewer preferences. An OK without edits must not even create an empty ViewerPreferences
// entry.
TEST_F(DocumentProperties, OkWithoutChangesEndsTheDialogAndWritesNothing)
{
    CVxAVDoc* doc = OpenPlain();
    ASSERT_NE(doc, nullptr);
    CVxDocPropDlg dialog(0, nullptr);
    EXPECT_EQ(RunModal<CVxDocPropDlg>(dialog, [](CVxDocPropDlg& d) { d.OnOK(); }), CVxDocPropDlg::IdOk);
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Title"), "");
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(Get(Catalog(PdDoc(doc)), "ViewerPreferences")), 0);
}

// The unit is chosen from the byte count before rounding. So 1,048,575 bytes stay in kilobytes
// although 1023.999 rounds to 1024.00, while one byte more gives 1.00 MB. For 999 bytes, 999 /
// 1024 is 0.9756, shown as 0.98.
TEST_F(DocumentProperties, FileSizesShowKilobytesBelowOneMegabyteWithGroupedDigits)
{
    EXPECT_EQ(CVxDocPropUtils::FileSizeText(1048576), L"1.00 MB (1,048,576 bytes)");
    EXPECT_EQ(CVxDocPropUtils::FileSizeText(1048575), L"1024.00 KB (1,048,575 bytes)");
    EXPECT_EQ(CVxDocPropUtils::FileSizeText(999), L"0.98 KB (999 bytes)");
}

TEST_F(DocumentProperties, PageSizesFollowRotationAndUnit)
{
    // A page 612 points wide and 792 high; at 72 points to the inch that is 8.5 by 11 inches.
    const ASDoubleRect letter{0, 792, 612, 0};
    struct Case {
        ASInt32 rotation;
        int unit;
        const wchar_t* text;
    };
    // A quarter turn swaps width and height, a half turn does not. At 270 degrees in millimetres,
    // 792 / 72 * 25.4 gives 279.40 and comes first. The last row uses 7, which is no known unit,
    // and expects empty text rather than a guess.
    const Case cases[] = {{0, kQzUnitInch, L"8.50 x 11.00 in"},  {90, kQzUnitInch, L"11.00 x 8.50 in"},
                          {180, kQzUnitInch, L"8.50 x 11.00 in"}, {0, kQzUnitPoint, L"612 x 792 pt"},
                          {270, kQzUnitMillimetre, L"279.40 x 215.90 mm"}, {0, 7, L""}};
    for (const Case& c : cases)
        EXPECT_EQ(CVxDocPropTabSummaryDlg::PageSizeText(letter, c.rotation, c.unit), c.text) << c.rotation;
    EXPECT_EQ(CVxDocPropUtils::VersionText(1, 7), L"1.7 (Acrobat 8.x)");
    EXPECT_EQ(CVxDocPropUtils::VersionText(1, 0), L"1.0 (Acrobat 2.0)");
}

// The same date is given once as single bytes and once as UTF-16 with a byte-order mark, and both
// must read alike. An overlong value must give empty text instead of a cut date.
TEST_F(DocumentProperties, DatesReadTheSameInBytesAndUtf16AndLongOnesShowNothing)
{
    const std::string plain = "D:20240305143000Z";
    std::string utf16 = "\xFE\xFF";
    // The braces build a string of two characters, a zero high byte and then the letter. A literal
    // "\0" would be appended as an empty string. The 17 characters of the date thus become 36
    // bytes with the mark.
    for (char c : plain) utf16 += std::string{'\0', c};
    const std::wstring shown = CVxDocPropUtils::DateText(plain.data(), static_cast<ASInt32>(plain.size()));
    EXPECT_EQ(shown, CQzDate::FormatLong(plain.c_str()));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(shown.rfind(L"March 5, 2024 2:30:00", 0), 0u) << wxString(shown);
    EXPECT_EQ(CVxDocPropUtils::DateText(utf16.data(), static_cast<ASInt32>(utf16.size())), shown);
    // The text has no closing zero within the 64 bytes handed over; the length alone tells where
    // it ends. The 36 bytes above are still accepted, 64 are not.
    const std::string tooLong(64, '1');
    EXPECT_EQ(CVxDocPropUtils::DateText(tooLong.data(), 64), L"");
}

TEST_F(DocumentProperties, TheSummaryShowsTheFileAndItsInformation)
{
    CVxAVDoc* doc = OpenPlain("facts.pdf");
    ASSERT_NE(doc, nullptr);
    // The information is written before the page is made. The page is given no document and fills
    // its fields from the active one when it is built, so later changes would not show.
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "CreationDate", "D:20240305143000Z", 17);
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "Producer", "Maker", 5);
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "Company", "Acme", 4);
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "Department", "Sales", 5);
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kFileNameId), L"facts.pdf");
    // For a path that ends in a separator, parent_path returns the folder itself without that
    // separator, which is how the page shows a location.
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kLocationId), vx::NativePath::FromPath(std::filesystem::path(PathOf("")).parent_path()));
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kCreatedId), CQzDate::FormatLong("D:20240305143000Z"));
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kProducerId), L"Maker");
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kPageCountId), L"1");
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kPageSizeId), L"8.50 x 11.00 in");
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kVersionId), L"1.7 (Acrobat 8.x)");
    // Of the four values set above, only Company and Department count as custom. CreationDate and
    // Producer have fields of their own and must not appear in this list.
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kCustomId), L"Company: Acme, Department: Sales");
    const auto size = std::filesystem::file_size(PathOf("facts.pdf"));
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kSizeId), CVxDocPropUtils::FileSizeText(size));
    // The cast checks the class of the control, since a plain static text would show the same
    // label but could not be clicked.
    EXPECT_NE(dynamic_cast<CClickableStatic*>(page->FindWindow(CVxDocPropTabSummaryDlg::kLocationId)), nullptr);
    // A window is removed with Destroy, not with delete, so that the toolkit can take it out of
    // its parent properly.
    page->Destroy();
}

// Reads the path once normally and once with the name lookup failing. The failure must clear the
// caller's name as well as the returned path, so that no earlier name is taken for the current
// one.
TEST_F(DocumentProperties, APathWhoseNameCannotBeReadGivesNeitherPathNorName)
{
    CVxAVDoc* doc = OpenPlain("Dossier é café-日本.pdf");
    ASSERT_NE(doc, nullptr);
    // The string starts filled, so the first call has to overwrite it and not merely append to it.
    // Its result then serves as the old content for the failing call.
    std::wstring name = L"stale";
    EXPECT_FALSE(CVxDocPropUtils::GetPath(PdDoc(doc), &name).empty());
    EXPECT_EQ(name, L"Dossier é café-日本.pdf");
    // The replacement raises an error instead of returning a code, so GetPath has to catch it. The
    // unary plus turns the lambda, which captures nothing, into the plain function pointer a table
    // holds; the return only satisfies the signature.
    VXTEST_REPLACE_ENTRY(refused, gASHFT, AS, AS_FileSysGetNameAsASText, +[](ASFileSys, ASPathName, ASText) -> ASErrorCode {
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, "GetNameAsASText");
        return 0;
    });
    EXPECT_EQ(CVxDocPropUtils::GetPath(PdDoc(doc), &name), L"");
    EXPECT_EQ(name, L"");
}

// The location link covers its text only when the column is wider; a narrower column keeps the
// link as wide as the column, its text shortened.
TEST_F(DocumentProperties, TheLocationLinkIsAsWideAsItsText)
{
    ASSERT_NE(OpenPlain("facts.pdf"), nullptr);
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    wxWindow* location = page->FindWindow(CVxDocPropTabSummaryDlg::kLocationId);
    const wxWindow* column = page->FindWindow(CVxDocPropTabSummaryDlg::kFileNameId);
    // Measured with the control's own font, so the sizes below hold for whatever font the machine
    // uses.
    const wxSize text = location->GetTextExtent(location->GetLabel());
    // At 600 pixels more than the text, the value column has room to spare, so the link must
    // shrink to its text plus 6 pixels in each direction.
    page->SetSize(text.x + 600, 700);
    // Layout is called directly so that the sizes can be read at once, without waiting for a size
    // event.
    page->Layout();
    EXPECT_EQ(location->GetSize(), text + wxSize(6, 6));
    EXPECT_LT(location->GetSize().x, column->GetSize().x);
    EXPECT_EQ(location->GetPosition().x, column->GetPosition().x);
    // Now the whole page is only half as wide as the text, so the column is certainly too narrow
    // for it.
    page->SetSize(text.x / 2, 700);
    page->Layout();
    EXPECT_EQ(location->GetSize().x, column->GetSize().x);
    page->Destroy();
}

// The toolkit tells the link of no entering or leaving: it hovers on the pointer's moves and sees
// the pointer gone on its timer.
TEST_F(DocumentProperties, TheLocationLinkTakesItsHoverColourUnderThePointerAndLosesItWhenLeft)
{
    ASSERT_NE(OpenPlain("hover.pdf"), nullptr);
    // If the two colours were equal, the colour checks at the end could not tell hovering from
    // leaving.
    ASSERT_NE(CClickableStatic::HoverColour(), CClickableStatic::NormalColour());
    CVxDocPropDlg dialog(CVxDocPropDlg::kSummaryTab, nullptr);
    // The results are gathered while the dialog runs and checked after it has closed, so a failed
    // expectation does not cut the sequence short.
    bool hovered = false, left = false;
    wxColour hoverShown, leftShown;
    RunModal<CVxDocPropDlg>(dialog, [&](CVxDocPropDlg& d) {
        auto* link = dynamic_cast<CClickableStatic*>(d.FindWindow(CVxDocPropTabSummaryDlg::kLocationId));
        ASSERT_NE(link, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return link->IsShownOnScreen(); }));
        const wxRect area = link->GetScreenRect();
        wxUIActionSimulator mouse;
        // Two moves to different points make sure that the link sees real motion even if the
        // pointer already rested at one of them.
        mouse.MouseMove(area.GetLeftTop() + wxPoint(area.width / 2 - 2, area.height / 2));
        mouse.MouseMove(area.GetLeftTop() + wxPoint(area.width / 2, area.height / 2));
        hovered = PumpUntil([&] { return link->IsHovering(); });
        hoverShown = link->GetForegroundColour();
        // The target lies 30 pixels below the link's lower edge, outside its area, so only the
        // timer can notice that the pointer has left.
        mouse.MouseMove(area.GetLeftTop() + wxPoint(area.width / 2, area.height + 30));
        left = PumpUntil([&] { return !link->IsHovering(); });
        leftShown = link->GetForegroundColour();
    });
    EXPECT_TRUE(hovered);
    EXPECT_EQ(hoverShown, CClickableStatic::HoverColour());
    EXPECT_TRUE(left);
    EXPECT_EQ(leftShown, CClickableStatic::NormalColour());
}

// Only the command line is built here, nothing is run, so the test needs no file and no file
// manager.
TEST(ClickableStatic, AsksTheFileManagerWithAnEscapedFileAddress)
{
    const std::vector<std::string> command = CClickableStatic::ShowItemsCommand("/d/a b.pdf");
    // Stops the test before the index size() - 2 below could run past the front of the list.
    ASSERT_GE(command.size(), 2u);
    EXPECT_EQ(command.front(), "gdbus");
    // The next to last argument is an array of strings in the text form gdbus reads, here with one
    // address. The space in the name must arrive as %20.
    EXPECT_EQ(command[command.size() - 2], "['file:///d/a%20b.pdf']");
}

// Follows edits through both ways of writing: the custom dialog writes its rows on its own OK, the
// page writes its title and base URL in Validate. Saving and reopening then shows that the values
// reached the file.
TEST_F(DocumentProperties, AnEditedLongTitleAndCustomValuesSurviveSaveAndReopen)
{
    CVxAVDoc* doc = OpenPlain();
    ASSERT_NE(doc, nullptr);
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(PdDoc(doc), "Old", "gone", 4);
    // 304 characters in all, with letters beyond ASCII, so both a short buffer and a loss of
    // accents would show.
    const std::wstring title = L"\u00C9t\u00E9 " + std::wstring(300, L'x');
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    Type(*page, CVxDocPropTabSummaryDlg::kTitleId, title);
    Type(*page, CVxDocPropTabSummaryDlg::kBaseURLId, "https://base.example/");
    // The dialog works on the page's own array through this pointer, so the page has to outlive it
    // and sees its changes.
    CVxDocPropCustomValueDlg custom(&page->CustomProperties(), nullptr);
    RunModal<CVxDocPropCustomValueDlg>(custom, [](CVxDocPropCustomValueDlg& d) {
        // With both fields still empty this must delete nothing. The second call finds its row,
        // because name and value together match a stored one.
        d.DeleteItem();
        Type(d, CVxDocPropCustomValueDlg::kNameId, "Old");
        Type(d, CVxDocPropCustomValueDlg::kValueId, "gone");
        d.DeleteItem();
        Type(d, CVxDocPropCustomValueDlg::kNameId, "Company");
        // The accented letter forces the wide form: 2 bytes of mark and 4 characters of 2 bytes
        // each make the 10 bytes compared below.
        Type(d, CVxDocPropCustomValueDlg::kValueId, L"Caf\u00E9");
        d.AddItem();
        d.OnOK();
    });
    EXPECT_TRUE(page->Validate());
    page->Destroy();
    // Beyond single bytes a value is UTF-16BE behind its byte-order mark, without closing zeros.
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Company"), std::string("\xFE\xFF\0C\0a\0f\0\xE9", 10));
    // The returned document replaces the old pointer, which is not used again.
    doc = SaveAndReopen(doc);
    ASSERT_NE(doc, nullptr);
    // A new page is needed, since the fields are filled from the document when a page is made.
    page = new CVxDocPropTabSummaryDlg(&Frame());
    // A text control keeps its content apart from its label, so the label stays empty and the
    // title has to be read with GetValue.
    EXPECT_EQ(page->FindWindow(CVxDocPropTabSummaryDlg::kTitleId)->GetLabel(), "");
    EXPECT_EQ(static_cast<wxTextCtrl*>(page->FindWindow(CVxDocPropTabSummaryDlg::kTitleId))->GetValue().ToStdWstring(), title);
    EXPECT_EQ(static_cast<wxTextCtrl*>(page->FindWindow(CVxDocPropTabSummaryDlg::kBaseURLId))->GetValue(),
              "https://base.example/");
    // The deleted entry Old is gone from the reopened file, and Company is the one custom value
    // left.
    EXPECT_EQ(Label(*page, CVxDocPropTabSummaryDlg::kCustomId), L"Company: Caf\u00E9");
    // Clearing the base URL takes the catalog's whole URI dictionary away.
    Type(*page, CVxDocPropTabSummaryDlg::kBaseURLId, "");
    EXPECT_TRUE(page->Validate());
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(Get(Catalog(PdDoc(doc)), "URI")), 0);
    page->Destroy();
}

// Checks first how the two buttons follow the fields, then that deleting the rows and pressing OK
// removes the entries from the document itself and not just from the list.
TEST_F(DocumentProperties, CustomValuesAddChangeAndDeleteAsTheFieldsAllow)
{
    CVxAVDoc* doc = OpenWithCustomValues();
    ASSERT_NE(doc, nullptr);
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    CVxDocPropCustomValueDlg custom(&page->CustomProperties(), nullptr);
    RunModal<CVxDocPropCustomValueDlg>(custom, [](CVxDocPropCustomValueDlg& d) {
        auto* add = static_cast<wxButton*>(d.FindWindow(CVxDocPropCustomValueDlg::kAddId));
        auto* remove = d.FindWindow(CVxDocPropCustomValueDlg::kDeleteId);
        struct Case {
            const char* name;
            const char* value;
            const char* addLabel;
            bool addEnabled;
            bool deleteEnabled;
        };
        // Rows are matched by name, with case respected. Company with Acme is already stored, so
        // there is nothing to change but something to delete. Another value makes Change
        // available. The name company in lower case is new and offers Add. An empty value allows
        // neither button.
        const Case cases[] = {{"Company", "Acme", "Change", false, true},
                              {"Company", "Other", "Change", true, false},
                              {"company", "Acme", "Add", true, false},
                              {"Company", "", "Change", false, false}};
        for (const Case& c : cases) {
            // Name and value are set one after the other, so the buttons are checked only once
            // both are in place.
            Type(d, CVxDocPropCustomValueDlg::kNameId, c.name);
            Type(d, CVxDocPropCustomValueDlg::kValueId, c.value);
            EXPECT_EQ(add->GetLabel(), c.addLabel) << c.name << "=" << c.value;
            EXPECT_EQ(add->IsEnabled(), c.addEnabled) << c.name << "=" << c.value;
            EXPECT_EQ(remove->IsEnabled(), c.deleteEnabled) << c.name << "=" << c.value;
        }
        // Row 1 goes first, which leaves the index of row 0 valid for the second deletion.
        d.TakeRow(1);
        EXPECT_EQ(static_cast<wxTextCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kNameId))->GetValue(), "Count");
        d.DeleteItem();
        d.TakeRow(0);
        d.DeleteItem();
        EXPECT_EQ(static_cast<wxListCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kListId))->GetItemCount(), 0);
        d.OnOK();
    });
    // The page's array is the one the dialog was given, so it must be empty after OK without the
    // page being built again.
    EXPECT_EQ(page->CustomProperties().GetSize(), 0);
    const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(PdDoc(doc)));
    // Type 0 means that the key is missing altogether, not that it holds an empty text.
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(Get(info, "Company")), 0);
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(Get(info, "Count")), 0);
    page->Destroy();
}

// Uses the real pointer instead of calling TakeRow, so the list's own selection events are part of
// what is tested.
TEST_F(DocumentProperties, AClickOnARowWithThePointerTakesItIntoTheFieldsAndAClickBelowEmptiesThem)
{
    CVxAVDoc* doc = OpenWithCustomValues();
    ASSERT_NE(doc, nullptr);
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    CVxDocPropCustomValueDlg custom(&page->CustomProperties(), nullptr);
    RunModal<CVxDocPropCustomValueDlg>(custom, [](CVxDocPropCustomValueDlg& d) {
        auto* list = static_cast<wxListCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kListId));
        auto* name = static_cast<wxTextCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kNameId));
        ASSERT_TRUE(PumpUntil([&] { return d.IsShownOnScreen(); }));
        Pump(200);
        const auto clickAt = [&](const wxPoint& point) {
            wxUIActionSimulator input;
            // The list gives its coordinates relative to itself, the simulator wants screen
            // coordinates. The events are pumped between move and click so that the list knows the
            // pointer's place before the press.
            input.MouseMove(list->ClientToScreen(point));
            Pump();
            input.MouseClick();
        };
        wxRect row;
        // Row 1 is the second and last row, Count. Its rectangle also serves to find a point below
        // the rows.
        ASSERT_TRUE(list->GetItemRect(1, row));
        clickAt(wxPoint(row.x + row.width / 4, row.y + row.height / 2));
        EXPECT_TRUE(PumpUntil([&] { return name->GetValue() == "Count"; })) << name->GetValue();
        // Three row heights under the last row is empty space, where a click deselects and must
        // clear the fields.
        clickAt(wxPoint(row.x + row.width / 4, row.GetBottom() + 3 * row.height));
        EXPECT_TRUE(PumpUntil([&] { return name->GetValue().empty(); })) << name->GetValue();
    });
    page->Destroy();
}

// A name and value typed into the boxes but not added count on OK: a whole row is added; half a row
// asks first, and Enter (No) keeps the dialog open to finish it.
TEST_F(DocumentProperties, OkTakesARowTypedButNotAddedAndAsksBeforeLeavingHalfARow)
{
    CVxAVDoc* doc = OpenPlain();
    ASSERT_NE(doc, nullptr);
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    // Waits until the box holds exactly this text, so it works only on a box that was empty
    // before.
    const auto typeInto = [](CVxDocPropCustomValueDlg& d, int id, const char* text) {
        wxWindow* box = d.FindWindow(id);
        ClickAt(box, wxPoint(10, box->GetSize().y / 2));
        wxUIActionSimulator().Text(text);
        EXPECT_TRUE(PumpUntil([&] { return static_cast<wxTextCtrl*>(box)->GetValue() == text; })) << text;
    };
    const auto clickOk = [](CVxDocPropCustomValueDlg& d) {
        wxWindow* ok = d.FindWindow(wxID_OK);
        ClickAt(ok, wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
    };
    // Nothing presses Add in this run; the row reaches the document through OK alone.
    CVxDocPropCustomValueDlg whole(&page->CustomProperties(), &Frame());
    EXPECT_EQ(RunModal<CVxDocPropCustomValueDlg>(whole, [&](CVxDocPropCustomValueDlg& d) {
                  typeInto(d, CVxDocPropCustomValueDlg::kNameId, "Company");
                  typeInto(d, CVxDocPropCustomValueDlg::kValueId, "Acme");
                  clickOk(d);
                  PumpUntil([&] { return !d.IsModal(); });
              }),
              CVxDocPropCustomValueDlg::IdOk);
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Company"), "Acme");

    // The question's Enter, once it shows over the dialog.
    wxTimer answer;
    // Counts the questions answered. It keeps the timer from pressing Enter twice and lets the
    // callback wait for the answer.
    int questions = 0;
    CVxDocPropCustomValueDlg half(&page->CustomProperties(), &Frame());
    // The question runs its own event loop while the click on OK is still being handled. The
    // callback cannot answer it from there, so a timer looks for it every 50 milliseconds.
    answer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The question is recognised as a top-level window whose parent is the dialog, which keeps
        // other open windows from receiving the key.
        for (wxWindow* window : wxTopLevelWindows)
            if (window->GetParent() == &half && window->IsShownOnScreen() && questions == 0) {
                ++questions;
                PointAt(window);
                wxUIActionSimulator().Char(WXK_RETURN);
            }
    });
    answer.Start(50);
    EXPECT_EQ(RunModal<CVxDocPropCustomValueDlg>(half, [&](CVxDocPropCustomValueDlg& d) {
                  typeInto(d, CVxDocPropCustomValueDlg::kNameId, "Dept");
                  clickOk(d);
                  // Without this wait the next typing could go to the question instead of the
                  // dialog.
                  ASSERT_TRUE(PumpUntil([&] { return questions == 1; }));
                  Pump();
                  ASSERT_TRUE(d.IsModal()) << "No stays to finish the row";
                  // The name typed before the question must still be in its box, so only the value
                  // is missing for a whole row.
                  typeInto(d, CVxDocPropCustomValueDlg::kValueId, "Sales");
                  clickOk(d);
                  PumpUntil([&] { return !d.IsModal(); });
              }),
              CVxDocPropCustomValueDlg::IdOk);
    // The handler refers to local variables and to the dialog, so it is stopped as soon as no
    // question is expected.
    answer.Stop();
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Dept"), "Sales");
    // The row from the first dialog must survive the second one's OK, since both work on the same
    // array.
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Company"), "Acme");
    page->Destroy();
}

// Enter in the fields presses Add, the default button: half a row stays as typed, a whole one is
// added and the fields are emptied for the next, which the keyboard begins in Name; the dialog
// stays open until OK.
TEST_F(DocumentProperties, EnterInTheCustomFieldsAddsTheRowAndKeepsTheDialogOpen)
{
    CVxAVDoc* doc = OpenPlain();
    ASSERT_NE(doc, nullptr);
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    CVxDocPropCustomValueDlg custom(&page->CustomProperties(), &Frame());
    EXPECT_EQ(RunModal<CVxDocPropCustomValueDlg>(custom, [&](CVxDocPropCustomValueDlg& d) {
                  auto* name = static_cast<wxTextCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kNameId));
                  auto* value = static_cast<wxTextCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kValueId));
                  auto* list = static_cast<wxListCtrl*>(d.FindWindow(CVxDocPropCustomValueDlg::kListId));
                  // Types into the box, then Enter, then a key that shows Enter was handled before it
                  // and where the keyboard is then.
                  const auto typeAndEnter = [&](wxTextCtrl* box, const char* text, wxTextCtrl* next) {
                      // The click only gives the box the keyboard, and the wait for focus keeps
                      // the first letters from going elsewhere.
                      ClickAt(box, wxPoint(10, box->GetSize().y / 2));
                      ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == box; }));
                      wxUIActionSimulator().Text(text);
                      ASSERT_TRUE(PumpUntil([&] { return box->GetValue().EndsWith(text); }));
                      wxUIActionSimulator().Char(WXK_RETURN);
                      wxUIActionSimulator().Text("#");
                      // The mark must turn up in the box expected to have the keyboard. As keys
                      // are handled in order, its arrival also proves that Enter is done.
                      ASSERT_TRUE(PumpUntil([&] { return next->GetValue().EndsWith("#"); }));
                      // Takes just the mark off again; left in place, it would make the name Dept#
                      // and spoil the checks that follow.
                      next->Remove(next->GetLastPosition() - 1, next->GetLastPosition());
                  };
                  // With only a name, Add is not available, so the keyboard must still be in Name.
                  typeAndEnter(name, "Dept", name);
                  EXPECT_TRUE(d.IsModal()) << "half a row: nothing";
                  EXPECT_EQ(name->GetValue(), "Dept");
                  // The typing is done in Value, but the mark is expected in Name, where the
                  // keyboard goes after a row has been added.
                  typeAndEnter(value, "Sales", name);
                  EXPECT_TRUE(d.IsModal()) << "a whole row is added";
                  ASSERT_EQ(list->GetItemCount(), 1);
                  EXPECT_EQ(list->GetItemText(0, 0), "Dept");
                  EXPECT_EQ(list->GetItemText(0, 1), "Sales");
                  EXPECT_TRUE(name->IsEmpty() && value->IsEmpty());
                  wxWindow* ok = d.FindWindow(wxID_OK);
                  ClickAt(ok, wxPoint(ok->GetSize().x / 2, ok->GetSize().y / 2));
                  PumpUntil([&] { return !d.IsModal(); });
              }),
              CVxDocPropCustomValueDlg::IdOk);
    // Only OK writes to the document, so this also shows that the row added by Enter was kept
    // until then.
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Dept"), "Sales");
    page->Destroy();
}

// An information entry may hold something other than text. Adding a different row and pressing OK
// must leave such an entry with its type and value.
TEST_F(DocumentProperties, OkRewritesOnlyWhatChangedSoAnEntryThatIsNoTextKeepsItsValue)
{
    CVxAVDoc* doc = OpenPlain();
    ASSERT_NE(doc, nullptr);
    const CosDoc cosDoc = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(PdDoc(doc));
    const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(cosDoc);
    // The row of a number shows no text: written back, the number would be lost.
    VX_ENTRY(gCOSHFT, COS_DictPut)(info, QzAtom("Count"), VX_ENTRY(gCOSHFT, COS_NewInteger)(cosDoc, 0, 7));
    auto* page = new CVxDocPropTabSummaryDlg(&Frame());
    CVxDocPropCustomValueDlg custom(&page->CustomProperties(), nullptr);
    RunModal<CVxDocPropCustomValueDlg>(custom, [](CVxDocPropCustomValueDlg& d) {
        Type(d, CVxDocPropCustomValueDlg::kNameId, "Company");
        Type(d, CVxDocPropCustomValueDlg::kValueId, "Acme");
        d.AddItem();
        d.OnOK();
    });
    // Reads the entry as an integer, so a 7 turned into text would not pass.
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_IntegerValue)(Get(info, "Count")), 7);
    EXPECT_EQ(InfoBytes(PdDoc(doc), "Company"), "Acme");
    // The number has a row in the array as well, next to the new Company row, although it shows no
    // text.
    EXPECT_EQ(page->CustomProperties().GetSize(), 2);
    page->Destroy();
}

// Goes the whole way from key to dialog: the accelerator table must give the command, and running
// the command must open the dialog on its first page.
TEST_F(DocumentProperties, CtrlDInTheMainWindowOpensTheDialogOnSummary)
{
    ASSERT_NE(OpenPlain(), nullptr);
    const std::optional<int> command = Frame().Accelerators().Translate(vx::fw::Accelerator::Control, 'D');
    ASSERT_EQ(command, ProgramCommandIds::kDocumentProperties);
    // The command does not return while the modal dialog is open, so it is handed over as a step
    // and the start tab is reported once the dialog has come up.
    EXPECT_EQ(StartTabOfDialogOpenedBy([&] {
                  EXPECT_TRUE(Frame().ExecuteCommand({*command, vx::fw::CommandOrigin::Accelerator}));
              }),
              CVxDocPropDlg::kSummaryTab);
}

// Ctrl+D on a document whose path holds "&" and "_": the dialog shows its name and folder as
// they stand, no "&" taken for the mark of a mnemonic.
TEST_F(DocumentProperties, APathHoldingAmpersandsAndUnderscoresShowsAsItStands)
{
    // The folder has to exist before the document can be written into it.
    std::filesystem::create_directories(PathOf("R&D_plans"));
    ASSERT_NE(OpenPlain("R&D_plans/Q&A_2026.pdf"), nullptr);
    const std::optional<int> command = Frame().Accelerators().Translate(vx::fw::Accelerator::Control, 'D');
    ASSERT_TRUE(command.has_value());
    std::string fileName, location;
    bool seen = false;
    wxTimer watch;
    // ExecuteCommand below blocks for as long as the dialog is open, so this timer has to read the
    // labels and close the dialog from within.
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<CVxDocPropDlg*>(window); dialog && dialog->IsModal()) {
                // What is compared is the text as drawn, not the label, because in a label a
                // single ampersand would mark a mnemonic.
                fileName = vxtest::ShownText(*static_cast<wxStaticText*>(dialog->FindWindow(CVxDocPropTabSummaryDlg::kFileNameId)));
                location = vxtest::ShownText(*static_cast<wxStaticText*>(dialog->FindWindow(CVxDocPropTabSummaryDlg::kLocationId)));
                seen = true;
                // Ending the dialog lets ExecuteCommand return. EndDialog belongs to a running
                // modal loop, which is why IsModal is tested first.
                dialog->EndDialog(CVxDocPropDlg::IdCancel);
            }
    });
    watch.Start(50);
    EXPECT_TRUE(Frame().ExecuteCommand({*command, vx::fw::CommandOrigin::Accelerator}));
    // If the dialog never came up, the test stops here instead of comparing two empty strings.
    ASSERT_TRUE(PumpUntil([&] { return seen; }));
    EXPECT_EQ(fileName, "Q&A_2026.pdf");
    EXPECT_EQ(location, PathOf("R&D_plans"));
}
