/*
 * Builds the About box from nested sizers: the picture on the left, the framed text on the right
 * and the OK button below both. All controls are created when the dialog initialises. Links are
 * turned from short ids into addresses at that time, while the legal texts are loaded only when
 * their button is pressed, in a modal viewer of their own.
 */
#include "CVxAboutDlg.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "CVxAVRibbonImages.h"
#include "CVxRTFViewDlg.h"
#include "GUI/QzScreenDpi.h"
#include "GUI/QzWebPage.h"
#include "host/ProgramFileVersion.h"
#include "ProgramStringIds.h"
#include "Utilities/QzLinkRedirector.h"
#include "model/ModuleState.h"

namespace {

// The trailing space separates the name from the version number that VersionLabel appends.
constexpr const wchar_t* kProductName = L"Velox Zenit ";
constexpr int kProductPicture = 724;
// Drawn for 96 DPI, it grows with the screen's resolution in both directions; in the display's
// own pixels, so that a display that scales windows shows it sharp.
wxBitmap PictureForScreen(const wxWindow& area)
{
    // The picture is scaled from its 96 DPI size, so one 200 pixels wide becomes 300 wide at 144
    // DPI.
    const wxBitmap picture = CVxAVRibbonImages::Picture(kProductPicture);
    int dpiX = 0;
    int dpiY = 0;
    InitScreenDpi();
    GetScreenDpi(dpiX, dpiY);
    wxSize size = picture.GetSize();
    ScaleForDpi(size.x, size.y, dpiX, dpiY);
    wxBitmap stretched;
    // The unscaled picture is used when it failed to load, already has the right size (as at 96
    // DPI) or cannot be stretched. A failed load therefore reaches the caller as an invalid
    // bitmap, which it has to test for.
    if (!picture.IsOk() || size == picture.GetSize() || !StretchBitmapToSize(stretched, picture, size.x, size.y))
        return picture;
    // This marks the pixels as physical ones: at a content scale of 1.5, a bitmap 300 pixels wide
    // takes up 200 logical units instead of being enlarged again.
    stretched.SetScaleFactor(area.GetContentScaleFactor());
    return stretched;
}

}  // namespace

CVxAboutDlg::CVxAboutDlg(wxWindow* parent) : CQzDialog(parent, L"About Velox Zenit", true) {}

std::wstring CVxAboutDlg::VersionLabel()
{
    return kProductName + ProgramFileVersion::Get().Text();
}

void CVxAboutDlg::OnInitDialog()
{
    wxWindow* area = ClientArea();
    // The text part sits in its frame; its controls are the frame's children.
    auto* frame = new wxStaticBox(area, kFrameId, wxEmptyString);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* version = new wxStaticText(frame, kVersionId, VersionLabel());
    version->SetFont(version->GetFont().Bold());
    column->Add(version, 0, wxBOTTOM, 4);
    column->Add(new wxStaticText(frame, wxID_ANY, L"Copyright \u00A9 Velox Software. All rights reserved."), 0,
                wxBOTTOM, 12);
    auto* legal = new wxButton(frame, kLegalId, L"Legal Notices...");
    column->Add(legal, 0, wxBOTTOM, 16);
    auto* maker = new wxStaticText(frame, kMakerId, L"Velox Software");
    maker->SetFont(maker->GetFont().Bold());
    column->Add(maker, 0, wxBOTTOM, 4);
    AddLink(*frame, *column, kHomeLinkId, L"Velox Software on the web", L"veloxhome");
    AddLink(*frame, *column, kSupportLinkId, L"Support", L"zenitsupport");
    auto* licence = new wxButton(frame, kLicenceId, L"License Agreement...");
    column->Add(licence, 0, wxTOP | wxALIGN_RIGHT, 12);
    // The controls are already children of the box, as wxWidgets expects for a static box sizer;
    // this sizer only arranges them inside it.
    auto* framed = new wxStaticBoxSizer(frame, wxVERTICAL);
    framed->Add(column, 1, wxEXPAND | wxALL, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Without a valid picture no control is made, and the frame takes the whole row.
    if (const wxBitmap picture = PictureForScreen(*area); picture.IsOk())
        row->Add(new wxStaticBitmap(area, kPictureId, picture), 0, wxLEFT | wxTOP | wxBOTTOM, 10);
    row->Add(framed, 1, wxEXPAND | wxALL, 10);
    // OK stands below the frame, a row of its own that stays in view.
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(row, 1, wxEXPAND);
    whole->Add(new wxButton(area, wxID_OK, L"OK"), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    area->SetSizer(whole);
    // Capturing the dialog is fine because the button is its descendant and does not outlive it.
    legal->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ShowDocument(kLegalNotices, vx::fw::ModuleState::String(ProgramStringIds::kLegalNoticesTitle));
    });
    licence->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        ShowDocument(kLicence, vx::fw::ModuleState::String(ProgramStringIds::kLicenceTitle));
    });
    // Fitting comes last because the size is worked out from the finished sizers.
    Fit();
}

void CVxAboutDlg::AddLink(wxWindow& parent, wxSizer& column, int id, const wchar_t* text, const wchar_t* linkId)
{
    std::wstring url;
    GetLinkRedirectorURL(url, linkId, L"");
    // The handler below does not skip the event, so the control's own default, launching the
    // browser itself, does not run as well.
    auto* link = new wxHyperlinkCtrl(&parent, id, text, url);
    // Through the program's opener, which says so when no browser can be started.
    link->Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { QzOpenWebPage(event.GetURL().ToStdWstring()); });
    column.Add(link, 0, wxBOTTOM, 2);
}

void CVxAboutDlg::ShowDocument(int resource, const std::wstring& caption)
{
    CVxRTFViewDlg dialog(resource, caption, this);
    dialog.DoModal();
}
