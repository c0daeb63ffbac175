#include "CVxAVBackStageInfo.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CVxAVBackStageInfoChild.h"
#include "CVxAVRibbonImages.h"
#include "MainWindowFontHeights.h"
#include "ui/PixelHeightFont.h"
#include "properties/CVxDocPropDlg.h"
#include "ui/MinimumSize.h"

namespace {

const wxColour kTitleColour(68, 68, 68);
constexpr int kMargin = 24;
constexpr int kPanelTop = 80;
constexpr int kPanelWidth = 340;
constexpr int kButtonGap = 14;
constexpr int kDescriptionWidth = 220;
// On a narrow page the headings and descriptions wrap down to this before the properties lose room.
constexpr int kLeastDescriptionWidth = 120;
constexpr int kColumnGap = 16;
constexpr int kInitialViewPicture = 782;
constexpr int kProtectPicture = 787;
// The focus mark runs this far outside the focused button.
constexpr int kFocusGap = 3;
const wxColour kFocusColour(68, 68, 68);

}  // namespace

void CVxAVBackStageInfo::OnInitForm()
{
    auto* title = new wxStaticText(this, wxID_ANY, L"Info", wxPoint(kMargin, 8));
    title->SetForegroundColour(kTitleColour);
    title->SetFont(vx::fw::PixelHeightFont::Of(title->GetFont(), MainWindowFontHeights::kTitle, true));
    // Placed without a sizer: sized to the larger text, which its best size does not follow.
    title->SetSize(title->GetTextExtent(title->GetLabel()) + wxSize(4, 8));
    auto* actions = new wxBoxSizer(wxVERTICAL);
    AddAction(*actions, kInitialViewId, kInitialViewPicture, L"Initial View", L"Choose how the document looks when it opens.");
    AddAction(*actions, kSecurityId, kProtectPicture, L"Protect Document", L"See and change who may open, print or edit it.");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kPanelTop);
    column->Add(actions, 0, wxLEFT, kMargin);
    SetSizer(column);
    m_panel = new CVxAVBackStageInfoChild(this);
    Bind(wxEVT_SIZE, &CVxAVBackStageInfo::OnSize, this);
    Bind(wxEVT_PAINT, &CVxAVBackStageInfo::OnPaint, this);
}

void CVxAVBackStageInfo::AddAction(wxSizer& column, int id, int picture, const wchar_t* heading, const wchar_t* description)
{
    auto* button = new wxButton(this, id, heading);
    if (const wxBitmap image = CVxAVRibbonImages::Picture(picture); image.IsOk()) button->SetBitmap(image, wxTOP);
    vx::fw::MinimumSize::AtLeast(*button, wxSize(100, 90));
    button->Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) {
        OpenProperties(id == kInitialViewId ? CVxDocPropDlg::kInitialViewTab : CVxDocPropDlg::kSecurityTab);
    });
    // The toolkit marks a focused button only after its own key handling, which these pages
    // do not use: the page draws the mark itself.
    const auto repaintMark = [this, button](wxFocusEvent& event) {
        event.Skip();
        RefreshRect(FocusMarkRect(*button).Inflate(1));
    };
    button->Bind(wxEVT_SET_FOCUS, repaintMark);
    button->Bind(wxEVT_KILL_FOCUS, repaintMark);
    m_actions.push_back(button);
    m_widestButton = std::max(m_widestButton, button->GetBestSize().x);
    auto* title = new wxStaticText(this, wxID_ANY, heading);
    title->SetFont(vx::fw::PixelHeightFont::Of(title->GetFont(), MainWindowFontHeights::kHeading));
    auto* text = new wxStaticText(this, wxID_ANY, description);
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(title, 0, wxBOTTOM, 4);
    texts->Add(text);
    for (wxStaticText* shown : {title, text}) {
        m_texts.emplace_back(shown, shown->GetLabel());
        shown->Wrap(kDescriptionWidth);
    }
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(button, 0, wxRIGHT, kButtonGap);
    row->Add(texts, 0, wxALIGN_CENTER_VERTICAL);
    column.Add(row, 0, wxBOTTOM, 20);
}

void CVxAVBackStageInfo::OnFormShown()
{
    if (!m_panel) return;
    m_panel->RefreshProperties();
    m_panel->EnableEditing();
}

void CVxAVBackStageInfo::OpenProperties(int tab)
{
    if (CVxDocPropDlg::RunForActiveDocument(tab) == CVxDocPropDlg::IdOk && m_panel) m_panel->RefreshProperties();
}

int CVxAVBackStageInfo::PanelLeft(int width) const
{
    const int leastLeft = DescriptionLeft() + kLeastDescriptionWidth + kColumnGap;
    // From a page 800 wide on the place follows the page alone.
    return std::max(std::min(width - 350, 600), std::min(leastLeft, 450));
}

int CVxAVBackStageInfo::DescriptionLeft() const
{
    return kMargin + m_widestButton + kButtonGap;
}

void CVxAVBackStageInfo::WrapTexts(int panelLeft)
{
    const int width = std::clamp(panelLeft - kColumnGap - DescriptionLeft(), kLeastDescriptionWidth, kDescriptionWidth);
    for (auto& [text, whole] : m_texts) {
        // Wrapping only adds line breaks: a wider wrap starts again from the whole text.
        text->SetLabel(whole);
        text->Wrap(width);
    }
}

wxRect CVxAVBackStageInfo::FocusMarkRect(const wxWindow& button)
{
    return button.GetRect().Inflate(kFocusGap);
}

void CVxAVBackStageInfo::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxWindow* focused = FindFocus();
    if (std::find(m_actions.begin(), m_actions.end(), focused) == m_actions.end()) return;
    dc.SetPen(wxPen(kFocusColour, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(FocusMarkRect(*focused));
}

void CVxAVBackStageInfo::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_panel) return;
    const wxSize size = event.GetSize();
    const int left = PanelLeft(size.x);
    WrapTexts(left);
    // A page narrower than the panel's place cuts the panel's width, never its content.
    m_panel->SetSize(left, kPanelTop - 4, std::clamp(size.x - left, 0, kPanelWidth), std::max(0, size.y - kPanelTop));
}
