// The About box opened from its ribbon button: its text part in a frame, and its documents shown
// with their formatting.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/statbox.h>

#include "Cos/CQzCosObj.h"
#include "DocumentTest.h"
#include "ProgramStringIds.h"
#include "frame/CVxAVElementResource.h"
#include "frame/CVxAVRibbonBar.h"
#include "frame/CVxAboutDlg.h"
#include "frame/CVxRTFViewDlg.h"
#include "model/ModuleState.h"

namespace {

// Adds nothing of its own to the shared fixture. The name groups the About box test and gives it
// the main window and the event pumping it calls.
class AboutBoxTest : public DocumentTest {};

template <class Dialog>
Dialog* ShownDialog()
{
    // The cast picks the dialog by its real type. The IsShown test passes over one that has ended
    // but still stands in the list, so null means that none is visible, not that none exists.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsShown()) return dialog;
    return nullptr;
}

// As the button's click delivers it: the handler has run when this returns.
void Press(wxWindow& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    // An event built by hand names no source, so the button is filled in for handlers that ask for
    // it.
    click.SetEventObject(&button);
    button.ProcessWindowEvent(click);
}

// In the client coordinates of the frame's parent (a frame's own screen rectangle is not where
// GTK draws it).
void ExpectTextPartFramed(CVxAboutDlg& about)
{
    auto* frame = dynamic_cast<wxStaticBox*>(about.FindWindow(CVxAboutDlg::kFrameId));
    ASSERT_NE(frame, nullptr) << "frame 1374";
    const wxWindow& area = *frame->GetParent();
    const wxRect framed = frame->GetRect();
    for (int id : {CVxAboutDlg::kVersionId, CVxAboutDlg::kLegalId, CVxAboutDlg::kMakerId, CVxAboutDlg::kHomeLinkId,
                   CVxAboutDlg::kSupportLinkId, CVxAboutDlg::kLicenceId}) {
        const wxWindow* control = about.FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        // The controls may have other parents than the frame, so their screen positions are
        // brought into the same coordinates as the frame's rectangle before the two are compared.
        const wxRect shown(area.ScreenToClient(control->GetScreenPosition()), control->GetSize());
        EXPECT_TRUE(framed.Contains(shown)) << id;
    }
    const wxWindow* picture = about.FindWindow(CVxAboutDlg::kPictureId);
    ASSERT_NE(picture, nullptr);
    // GetRight is the last pixel inside the rectangle, so strictly less means that the picture and
    // the frame share no column.
    EXPECT_LT(picture->GetRect().GetRight(), framed.GetLeft());
    EXPECT_GT(about.FindWindow(wxID_OK)->GetRect().GetTop(), framed.GetBottom()) << "OK below the frame";
}

bool IsBold(wxTextCtrl& text, const wxString& words)
{
    const int at = text.GetValue().Find(words);
    EXPECT_NE(at, wxNOT_FOUND) << words;
    wxTextAttr style;
    // The style is asked one position past the start, inside the words. At the boundary itself the
    // answer could be that of the text before them.
    EXPECT_TRUE(text.GetStyle(at + 1, style)) << words;
    return style.GetFont().GetWeight() == wxFONTWEIGHT_BOLD;
}

void ExpectLegalNoticesFormatted(CVxRTFViewDlg& view)
{
    EXPECT_EQ(view.GetTitle(), vx::fw::ModuleState::String(ProgramStringIds::kLegalNoticesTitle));
    wxTextCtrl* text = view.GetText();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetId(), CVxRTFViewDlg::kTextId);
    EXPECT_FALSE(text->IsEditable());
    EXPECT_TRUE(text->HasFlag(wxVSCROLL));
    EXPECT_EQ(text->GetInsertionPoint(), 0) << "open on the first line";
    EXPECT_TRUE(text->GetValue().StartsWith(L"Velox Zenit legal notices\n"));
    EXPECT_EQ(text->GetValue().Find(L"\\"), wxNOT_FOUND) << "no markup shown";
    EXPECT_TRUE(IsBold(*text, L"Velox Zenit legal notices"));
    EXPECT_TRUE(IsBold(*text, L"Built into the program"));
    EXPECT_FALSE(IsBold(*text, L"Velox Zenit is built with"));
    // The two plain phrases matter as much as the headings: bold that was never switched off would
    // pass the checks above.
    EXPECT_FALSE(IsBold(*text, L"MuPDF"));
}

TEST_F(AboutBoxTest, TheTextPartIsFramedAndTheLegalNoticesShowTheirBoldHeadings)
{
    const CVxAVElementResource* button = Frame().GetRibbon().FindElement(QzAtom("AVRibbon:Btn:About"));
    ASSERT_NE(button, nullptr);
    bool documentShown = false;
    // The checks are queued before the command runs, because the command does not return while the
    // box is open. They run in the box's own event loop.
    wxTheApp->CallAfter([&documentShown] {
        ASSERT_TRUE(PumpUntil([] { return ShownDialog<CVxAboutDlg>() != nullptr; }));
        CVxAboutDlg& about = *ShownDialog<CVxAboutDlg>();
        ExpectTextPartFramed(about);
        // The same step one level deeper: Press below blocks in the document's dialog, and this
        // inner call is what checks and ends it.
        wxTheApp->CallAfter([&documentShown] {
            // Leaving here keeps documentShown false, which the last lines of the test report as a
            // failure.
            if (!PumpUntil([] { return ShownDialog<CVxRTFViewDlg>() != nullptr; })) return;
            CVxRTFViewDlg& view = *ShownDialog<CVxRTFViewDlg>();
            ExpectLegalNoticesFormatted(view);
            documentShown = true;
            view.EndDialog(CVxRTFViewDlg::IdOk);
        });
        Press(*about.FindWindow(CVxAboutDlg::kLegalId));
        // Reached once the document's dialog has ended, so the dialogs close from the innermost
        // outwards.
        about.EndDialog(CVxAboutDlg::IdOk);
    });
    Frame().ExecuteCommand({static_cast<int>(button->commandId), vx::fw::CommandOrigin::Mouse});
    EXPECT_TRUE(documentShown);
    EXPECT_EQ(ShownDialog<CVxAboutDlg>(), nullptr);
}

}  // namespace
