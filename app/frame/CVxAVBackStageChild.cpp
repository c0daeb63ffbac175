/*
 * Builds a white page as one vertical column: the title goes in first, and each subtitle or action
 * row is added below in the order the derived class calls for it.
 */
#include "CVxAVBackStageChild.h"
#include "ui/MinimumSize.h"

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
    // The panel owns the sizer from here on, so m_column stays valid for later additions as long
    // as the page does.
    SetSizer(m_column);
}

void CVxAVBackStageChild::AddSubtitle(const std::wstring& text)
{
    auto* subtitle = new wxStaticText(this, wxID_ANY, text);
    subtitle->SetForegroundColour(kSubtitleColour);
    subtitle->SetFont(subtitle->GetFont().Larger());
    m_column->Add(subtitle, 0, wxBOTTOM, 8);
}

// No click handler is attached here: the button is returned so that the caller can bind one, or
// catch the event by buttonId.
wxButton& CVxAVBackStageChild::AddActionRow(int buttonId, const std::wstring& label, int descriptionId,
                                           const std::wstring& description)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* button = new wxButton(this, buttonId, label);
    vx::fw::MinimumSize::AtLeast(*button, wxSize(100, 90));
    row->Add(button, 0, wxRIGHT, 20);
    auto* text = new wxStaticText(this, descriptionId, description);
    text->Wrap(260);
    row->Add(text, 1, wxALIGN_CENTER_VERTICAL);
    m_column->Add(row, 0, wxEXPAND);
    return *button;
}
