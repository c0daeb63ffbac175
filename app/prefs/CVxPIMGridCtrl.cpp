#include "CVxPIMGridCtrl.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "PluginLink.h"
#include "ui/FocusInView.h"

namespace {

constexpr int kTextWidth = 340;

}  // namespace

CVxPIMGridCtrl::CVxPIMGridCtrl(wxWindow* parent, wxWindowID id)
    : wxScrolledWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxBORDER_SUNKEN | wxTAB_TRAVERSAL)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    SetSizer(new wxBoxSizer(wxVERTICAL));
    SetScrollRate(0, FromDIP(10));
    vx::fw::FocusInView::Apply(*this);
}

void CVxPIMGridCtrl::AddPlugin(const std::wstring& name, bool enabled, const wxBitmap& picture,
                               const std::wstring& title, const std::wstring& description, const std::wstring& link)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* check = new wxCheckBox(this, wxID_ANY, wxEmptyString);
    check->SetValue(enabled);
    check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        if (m_onChanged) m_onChanged();
    });
    // The right button switches the plug-in as the left one does (and opens no menu).
    check->Bind(wxEVT_RIGHT_DOWN, [this, check](wxMouseEvent&) {
        check->SetValue(!check->GetValue());
        if (m_onChanged) m_onChanged();
    });
    row->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(6));
    row->Add(new wxStaticBitmap(this, wxID_ANY, picture), 0, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(4));

    auto* lines = new wxBoxSizer(wxVERTICAL);
    auto* titleText = new wxStaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
    titleText->SetFont(titleText->GetFont().Bold());
    lines->Add(titleText, 0, wxEXPAND);
    // The row is as tall as the whole description needs: it is where the user learns what a
    // plug-in needs to work.
    auto* descriptionText = new wxStaticText(this, wxID_ANY, description);
    descriptionText->Wrap(FromDIP(kTextWidth));
    lines->Add(descriptionText, 0, wxEXPAND);
    wxStaticText* linkText = link.empty() ? nullptr : AddLink(lines, link);
    row->Add(lines, 1, wxALIGN_CENTER_VERTICAL | wxALL, FromDIP(4));
    GetSizer()->Add(row, 0, wxEXPAND);
    m_rows.push_back({name, check, titleText, descriptionText, linkText});
    FitInside();
}

wxStaticText* CVxPIMGridCtrl::AddLink(wxSizer* lines, const std::wstring& link)
{
    auto* text = new wxStaticText(this, wxID_ANY, link, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END);
    text->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));
    text->SetFont(text->GetFont().Underlined());
    text->SetCursor(wxCursor(wxCURSOR_HAND));
    // The press opens it, wherever the button then goes. A link of another scheme is shown but
    // opens nothing; a failure is not reported.
    text->Bind(wxEVT_LEFT_DOWN, [link](wxMouseEvent&) { PluginLink::Open(link); });
    lines->Add(text, 0, wxEXPAND);
    return text;
}
