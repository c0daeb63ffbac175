/*
 * Builds a backstage page out of a heading and button rows, and carries out what its buttons do.
 * AddButton splits a description into lines and keeps each label with its unwrapped text in
 * m_lines; OnSize wraps those texts again when the available width changes. Run needs no page: it
 * closes the backstage view, looks the table up by name and calls the slot if the table's own
 * check allows it.
 */
#include "CVxBSVeloxCloudChild.h"

#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <sstream>

#include "CloudFont.h"
#include "CloudImages.h"
#include "CloudStrings.h"
#include "CloudTable.h"
#include "Utilities/QzGuard.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MinimumSize.h"
#include "ui/WrappedLabel.h"

namespace {

const wxColour kTitleColour(208, 69, 37);
constexpr int kTitleHeight = 30;
constexpr int kTextHeight = 17;
constexpr int kBullet = 804;
constexpr int kDescriptionWidth = 300;

}  // namespace

CVxBSVeloxCloudChild::CVxBSVeloxCloudChild(wxWindow* parent, int titleId, const wxString& title)
    : wxPanel(parent, wxID_ANY), m_column(new wxBoxSizer(wxVERTICAL))
{
    // The page starts hidden, so whoever hosts it has to show it.
    Hide();
    auto* heading = new wxStaticText(this, titleId, title);
    heading->SetFont(CloudFontOfHeight(heading->GetFont(), kTitleHeight));
    heading->SetForegroundColour(kTitleColour);
    m_column->Add(heading, 0, wxALL, 16);
    SetSizer(m_column);
    Bind(wxEVT_SIZE, &CVxBSVeloxCloudChild::OnSize, this);
}

void CVxBSVeloxCloudChild::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (m_lines.empty()) return;
    // Laid out first, because the room is measured from where the first label now stands.
    Layout();
    // The lines start level with one another, after the buttons and bullets; words are never cut.
    const int room = GetClientSize().x - m_lines.front().first->GetScreenPosition().x + GetScreenPosition().x - 16;
    // At normal scaling the width stays between 100 and 300. With a label 200 pixels from the
    // left, a page 600 wide has room for 384 and gets 300, one 450 wide gets 234, and a very
    // narrow one keeps 100.
    const int width = std::clamp(room, FromDIP(kDescriptionWidth) / 3, FromDIP(kDescriptionWidth));
    // m_wrapWidth starts at 0, which the clamp never yields, so the first pass always wraps; after
    // that an unchanged width costs nothing more.
    if (width == m_wrapWidth) return;
    m_wrapWidth = width;
    for (const auto& [label, text] : m_lines) vx::fw::WrappedLabel::Show(*label, text, width);
    Layout();
}

void CVxBSVeloxCloudChild::AddButton(int buttonId, const wxString& label, int pictureId, int descriptionId,
                                     int textId, Slot slot)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* button = new wxButton(this, buttonId, label);
    if (const wxBitmap picture = CloudPicture(pictureId); picture.IsOk()) {
        button->SetBitmap(picture);
        button->SetBitmapPosition(wxTOP);
    }
    vx::fw::MinimumSize::AtLeast(*button, wxSize(120, 90));
    button->Bind(wxEVT_BUTTON, [slot](wxCommandEvent&) { Run(slot); });
    row->Add(button, 0, wxRIGHT, 16);
    // One bullet per line of the text; a line that wraps keeps a single bullet.
    auto* description = new wxPanel(this, descriptionId);
    auto* lines = new wxFlexGridSizer(2, 4, 6);
    const wxBitmap bullet = CloudPicture(kBullet);
    std::wistringstream text(CloudLoadString(textId));
    for (std::wstring line; std::getline(text, line);) {
        // The grid fills its two columns in order, so a missing bullet still needs a cell;
        // otherwise the texts would slide into the bullet column.
        if (bullet.IsOk()) lines->Add(new wxStaticBitmap(description, wxID_ANY, bullet), 0, wxTOP, 4);
        else lines->AddSpacer(0);
        auto* shown = new wxStaticText(description, wxID_ANY, wxEmptyString);
        shown->SetFont(CloudFontOfHeight(shown->GetFont(), kTextHeight));
        vx::fw::WrappedLabel::Show(*shown, line, FromDIP(kDescriptionWidth));
        // The whole line is kept beside its label so that OnSize wraps from the original text each
        // time, not from an earlier wrapping.
        m_lines.emplace_back(shown, line);
        lines->Add(shown);
    }
    description->SetSizer(lines);
    row->Add(description, 1, wxEXPAND);
    m_column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 16);
}

void CVxBSVeloxCloudChild::Run(Slot slot)
{
    QZ_LOG_AND_GO_ON("CVxBSVeloxCloudChild", "CVxBSVeloxCloudChild::OnButton", [&] {
        QZ_CALL(gZevaDoriHFT, AVRibbonBarCloseBackstageView_Internal)(QZ_CALL(gZevaDoriHFT, AVAppGetRibbonBar_Internal)());
    });
    // Declared outside the guarded block and null at first, so Run ends quietly when the lookup
    // yields no table.
    HFT table = nullptr;
    QZ_LOG_AND_GO_ON("CVxBSVeloxCloudChild", "CVxBSVeloxCloudChild::OnButton", [&] {
        ASUns32 version = 0;
        table = QZ_CALL(gCoreHFT, Core_GetHFT)(QZ_CALL(gCoreHFT, Core_AtomFromString)(kCloudTableName), &version);
    });
    if (!table) return;
    using IsEnabled = ASInt32 (*)();
    using Start = void (*)();
    // Only an answer of exactly 1 lets the workflow start. The table's entries carry no types, so
    // these casts must match the signatures of the functions behind them.
    if (reinterpret_cast<IsEnabled>(table[kIsEnabled])() == 1) reinterpret_cast<Start>(table[slot])();
}
