#include "ui/RichToolTip.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/VisualTheme.h"

namespace vx::fw {

namespace {

constexpr int Margin = 6;
constexpr int PointerClearance = 20;

}  // namespace

RichToolTip::RichToolTip(wxWindow* tool)
    : wxPopupWindow(tool),
      m_image(new wxStaticBitmap(this, wxID_ANY, wxNullBitmap)),
      m_title(new wxStaticText(this, wxID_ANY, wxEmptyString)),
      m_description(new wxStaticText(this, wxID_ANY, wxEmptyString)),
      m_timer(this)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_title->SetFont(m_title->GetFont().Bold());
    for (wxStaticText* text : {m_title, m_description})
        text->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    Bind(wxEVT_PAINT, &RichToolTip::OnPaint, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowUnderPointer(); });
    tool->Bind(wxEVT_ENTER_WINDOW, &RichToolTip::OnEnterTool, this);
    for (const auto& type : {wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
        tool->Bind(type, &RichToolTip::Withdraw, this);
    tool->Bind(wxEVT_KEY_DOWN, &RichToolTip::Withdraw, this);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(m_title);
    texts->Add(m_description, 0, wxTOP, Margin);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_image, 0, wxRIGHT, Margin);
    row->Add(texts);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(row, 0, wxALL, Margin);
    SetSizer(outer);
}

void RichToolTip::SetContent(const wxString& title, const wxString& description, const wxBitmap& image)
{
    m_title->SetLabel(title);
    m_descriptionText = description;
    m_image->SetBitmap(image);
    m_image->Show(image.IsOk());
}

void RichToolTip::Arrange()
{
    const bool describe = s_descriptionsShown && !m_descriptionText.empty();
    m_description->Show(describe);
    if (describe) {
        m_description->SetLabel(m_descriptionText);
        m_description->Wrap(s_maxWidth);
    }
    GetSizer()->Fit(this);
}

void RichToolTip::ShowUnderPointer()
{
    if (m_title->GetLabel().empty()) return;
    Arrange();
    Position(wxGetMousePosition() + wxPoint(0, PointerClearance), wxSize(0, 0));
    Show();
}

void RichToolTip::OnEnterTool(wxMouseEvent& event)
{
    event.Skip();
    if (!m_title->GetLabel().empty()) m_timer.StartOnce(HoverDelay);
}

void RichToolTip::Withdraw(wxEvent& event)
{
    event.Skip();
    m_timer.Stop();
    Hide();
}

void RichToolTip::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    VisualTheme::Current().FillToolTip(dc, GetClientRect());
}

}  // namespace vx::fw
