#include "CVxAVBackStageChild.h"

#include <wx/stattext.h>

namespace {

const wxColour kTitleColour(208, 69, 37);
const wxColour kSubtitleColour(38, 38, 38);

}  // namespace

CVxAVBackStageChild::CVxAVBackStageChild(wxWindow* parent, const std::wstring& title)
    : wxPanel(parent, wxID_ANY), m_column(new wxBoxSizer(wxVERTICAL))
{
    Hide();
    SetBackgroundColour(*wxWHITE);
    auto* heading = new wxStaticText(this, wxID_ANY, title);
    heading->SetForegroundColour(kTitleColour);
    heading->SetFont(heading->GetFont().Scaled(1.8f));
    m_column->Add(heading, 0, wxBOTTOM, 10);
    SetSizer(m_column);
}

void CVxAVBackStageChild::AddSubtitle(const std::wstring& text)
{
    auto* subtitle = new wxStaticText(this, wxID_ANY, text);
    subtitle->SetForegroundColour(kSubtitleColour);
    subtitle->SetFont(subtitle->GetFont().Larger());
    m_column->Add(subtitle, 0, wxBOTTOM, 8);
}
