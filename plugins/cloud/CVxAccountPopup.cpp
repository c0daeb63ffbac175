/*
 * Gives the account popups their frame, layout, links and position. A derived constructor adds the
 * picture, texts and links in the order they are to appear and then calls Finish, which finds the
 * learn-more link, makes room for its lines and sizes the window. Place uses that size, so it has
 * to come after Finish. OnPaint draws the frame and the two lines, and OnActivate hides the popup
 * when another window takes over.
 */
#include "CVxAccountPopup.h"

#include <wx/dcclient.h>
#include <wx/statbmp.h>

#include "cloud/Common/CVeloxCloudService.h"
#include "CloudBrowser.h"
#include "CloudHost.h"
#include "CloudImages.h"
#include "CloudPlugInUi.h"
#include "ui/LinkButton.h"
#include "ui/TextContrast.h"

namespace {

constexpr int kTopMaximised = 52;
constexpr int kTop = 53;
constexpr int kLineGap = 8;
constexpr int kMark = 2006;
const wxColour kFrameColour(198, 198, 198);

}  // namespace

CVxAccountPopup::CVxAccountPopup(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui)
    : wxDialog(owner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxFRAME_NO_TASKBAR),
      m_service(service),
      m_ui(ui),
      m_row(new wxBoxSizer(wxHORIZONTAL)),
      m_column(new wxBoxSizer(wxVERTICAL))
{
    vx::fw::TextContrast::SetBackground(*this, *wxWHITE);
    m_row->Add(m_column, 1, wxEXPAND);
    auto* whole = new wxBoxSizer(wxVERTICAL);
    whole->Add(m_row, 1, wxEXPAND);
    SetSizer(whole);
    Bind(wxEVT_ACTIVATE, &CVxAccountPopup::OnActivate, this);
    Bind(wxEVT_PAINT, &CVxAccountPopup::OnPaint, this);
    Bind(wxEVT_MOTION, &CVxAccountPopup::OnMouseMove, this);
}

void CVxAccountPopup::SetPicture(int id, const wxBitmap& picture)
{
    // The column is already in the row, so the picture is inserted at index 0 to stand left of it.
    // Without a valid picture the texts simply start at the left edge.
    if (picture.IsOk()) m_row->Insert(0, new wxStaticBitmap(this, id, picture), 0, wxLEFT | wxTOP, 10);
}

wxStaticText* CVxAccountPopup::AddText(int id, const wxString& text, const wxFont& font)
{
    auto* label = new wxStaticText(this, id, text);
    label->SetFont(font);
    m_column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    return label;
}

void CVxAccountPopup::AddLink(int id, const wxString& label, const char* analyticsEvent, LinkKind kind,
                              std::function<void()> action)
{
    auto* link = new vx::fw::LinkButton(this, id, label, wxString());
    link->FollowOnEnter();
    // All three states are set, so an action link does not change colour when hovered over or
    // already used.
    if (kind == LinkKind::Action) {
        link->SetNormalColour(*wxBLACK);
        link->SetHoverColour(*wxBLACK);
        link->SetVisitedColour(*wxBLACK);
    }
    // Only the pointer to the event name is captured, so the name must outlive the popup; a string
    // literal does. The event is recorded before the action runs.
    link->SetClickHandler([analyticsEvent, action = std::move(action)] {
        CloudRecordAnalytics(analyticsEvent);
        action();
    });
    m_column->Add(link, 0, wxLEFT | wxRIGHT | wxTOP, 10);
}

void CVxAccountPopup::Finish(int learnMoreId, int markId)
{
    m_learnMore = FindWindow(learnMoreId);
    const wxSizerItemList& items = m_column->GetChildren();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->GetWindow() == m_learnMore) {
            // Room for the upper line, which OnPaint draws kLineGap above the link: these 16
            // pixels add to the link's own border of 10, so the line stays clear of the text
            // above.
            m_column->InsertSpacer(i, 2 * kLineGap);
            // The insertion changes the list being walked, so the loop must end here.
            break;
        }
    m_column->AddSpacer(2 * kLineGap);
    const wxBitmap mark = CloudPicture(kMark);
    if (mark.IsOk()) GetSizer()->Add(new wxStaticBitmap(this, markId, mark), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 6);
    GetSizer()->SetSizeHints(this);
}

void CVxAccountPopup::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetPen(wxPen(kFrameColour));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxSize size = GetClientSize();
    dc.DrawRectangle(0, 0, size.x, size.y);
    if (!m_learnMore || !m_learnMore->IsShown()) return;
    const wxRect link = m_learnMore->GetRect();
    for (const int y : {link.GetTop() - kLineGap, link.GetBottom() + kLineGap}) dc.DrawLine(0, y, size.x, y);
}

void CVxAccountPopup::OnMouseMove(wxMouseEvent& event)
{
    event.Skip();
    m_ui.HighlightAccountButton(event.GetX(), event.GetY());
}

void CVxAccountPopup::Place(const wxRect& frame, bool maximised)
{
    const wxSize size = GetSize();
    // GetRight() is the last pixel inside the frame, hence the + 1. For a frame from 100 to 1099
    // and a popup 300 wide, x is 800 when maximised and 799 otherwise, one pixel further in.
    const int x = frame.GetRight() + 1 - size.x - (maximised ? 0 : 1);
    const int y = frame.GetTop() + (maximised ? kTopMaximised : kTop);
    SetSize(x, y, size.x, size.y);
}

void CVxAccountPopup::OpenPage(CloudRequestKind page) { CloudBrowser::Open(m_service.BuildWebURL(page, nullptr)); }

void CVxAccountPopup::LogOut(bool clearCookies)
{
    m_service.LogOut(true, clearCookies);
    Hide();
}

void CVxAccountPopup::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // The popup is hidden, not destroyed, so it can be shown again.
    if (!event.GetActive()) Hide();
}
