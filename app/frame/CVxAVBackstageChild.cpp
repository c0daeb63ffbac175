/*
 * Lays out what the backstage pages share: a vertical column that starts with a heading row and
 * takes subtitles, action rows and a Browse button in the order they are added. Each action row's
 * description is remembered with its unwrapped text. When the page changes size, those texts are
 * wrapped again to the room left beside the buttons.
 */
#include "CVxAVBackstageChild.h"

#include <algorithm>

#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CVxAVRibbonImages.h"
#include "MainWindowFontHeights.h"
#include "ui/PixelHeightFont.h"
#include "ui/MinimumSize.h"
#include "ui/TextContrast.h"
#include "ui/WrappedLabel.h"

namespace {

const wxColour kTitleColour(208, 69, 37);
const wxColour kSubtitleColour(38, 38, 38);
constexpr int kBrowsePicture = 781;
constexpr int kDescriptionWidth = 260;

// The picture of a bitmap resource, or nothing for 0 or a resource the program lacks.
void AddPicture(wxWindow& parent, wxSizer& row, int picture, int flags, int border)
{
    if (!picture) return;
    if (const wxBitmap image = CVxAVRibbonImages::Picture(picture); image.IsOk())
        row.Add(new wxStaticBitmap(&parent, wxID_ANY, image), 0, flags, border);
}

}  // namespace

CVxAVBackstageChild::CVxAVBackstageChild(wxWindow* parent, const std::wstring& title, int picture)
    : wxPanel(parent, wxID_ANY), m_column(new wxBoxSizer(wxVERTICAL))
{
    // A new child window is shown by default, and this one would appear on its first parent before
    // any view holds it.
    Hide();
    auto* heading = new wxStaticText(this, wxID_ANY, title);
    heading->SetForegroundColour(kTitleColour);
    heading->SetFont(vx::fw::PixelHeightFont::Of(heading->GetFont(), MainWindowFontHeights::kPageTitle));
    // The face of the File pages, also while the page waits on its own parent: the texts added
    // later take the colour that reads on it.
    vx::fw::TextContrast::SetBackground(*this, *wxWHITE);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddPicture(*this, *row, picture, wxRIGHT | wxALIGN_CENTER_VERTICAL, 8);
    row->Add(heading, 0, wxALIGN_CENTER_VERTICAL);
    m_column->Add(row, 0, wxBOTTOM, 10);
    // The panel owns the column from here on; rows added later through m_column go into the same
    // sizer.
    SetSizer(m_column);
    Bind(wxEVT_SIZE, &CVxAVBackstageChild::OnSize, this);
}

void CVxAVBackstageChild::OnSize(wxSizeEvent& event)
{
    // Lets the default size handling run as well.
    event.Skip();
    if (m_descriptions.empty()) return;
    // Brings the positions up to date, because the next step reads where the first description
    // starts.
    Layout();
    // The descriptions start level with one another, after the buttons.
    const int room = GetClientSize().x - m_descriptions.front().first->GetPosition().x;
    // At 100% scaling the limits are 260 / 3 = 86 and 260: a room of 200 wraps at 200, one of 400
    // at 260 and one of 50 at 86.
    const int width = std::clamp(room, FromDIP(kDescriptionWidth) / 3, FromDIP(kDescriptionWidth));
    // The same width would give the same lines, as happens when only the height changes or the
    // room stays above the upper limit.
    if (width == m_wrapWidth) return;
    m_wrapWidth = width;
    // Starts from the remembered text, not from the label, which may hold the line breaks of an
    // earlier width.
    for (const auto& [text, description] : m_descriptions) vx::fw::WrappedLabel::Show(*text, description, width);
    // New line breaks can change the height of the texts, so the rows are placed again.
    Layout();
}

void CVxAVBackstageChild::AddSubtitle(const std::wstring& text)
{
    auto* subtitle = new wxStaticText(this, wxID_ANY, text);
    subtitle->SetForegroundColour(kSubtitleColour);
    subtitle->SetFont(vx::fw::PixelHeightFont::Of(subtitle->GetFont(), MainWindowFontHeights::kSubtitle));
    m_column->Add(subtitle, 0, wxBOTTOM, 8);
}

wxButton& CVxAVBackstageChild::AddActionRow(int buttonId, const std::wstring& label, int buttonPicture,
                                           int descriptionId, const std::wstring& description, int descriptionPicture)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* button = new wxButton(this, buttonId, label);
    // Without a usable picture the button keeps its label alone.
    if (const wxBitmap image = CVxAVRibbonImages::Picture(buttonPicture); image.IsOk()) button->SetBitmap(image, wxTOP);
    vx::fw::MinimumSize::AtLeast(*button, wxSize(100, 90));
    row->Add(button, 0, wxRIGHT, 20);
    AddPicture(*this, *row, descriptionPicture, wxRIGHT | wxTOP, 4);
    auto* text = new wxStaticText(this, descriptionId, description);
    // A first wrap at the widest measure; OnSize narrows it once the page has its real size.
    vx::fw::WrappedLabel::Show(*text, description, FromDIP(kDescriptionWidth));
    // OnSize wraps only the texts in this list, and takes the first one's position for all of
    // them.
    m_descriptions.emplace_back(text, description);
    row->Add(text, 1, wxALIGN_CENTER_VERTICAL);
    m_column->Add(row, 0, wxEXPAND);
    return *button;
}

wxButton& CVxAVBackstageChild::AddBrowseButton(int id)
{
    auto* browse = new wxButton(this, id, L"Browse");
    if (const wxBitmap image = CVxAVRibbonImages::Picture(kBrowsePicture); image.IsOk()) browse->SetBitmap(image, wxTOP);
    m_column->Add(browse, 0, wxTOP, 15);
    return *browse;
}
