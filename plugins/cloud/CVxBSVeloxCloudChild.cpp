#include "CVxBSVeloxCloudChild.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "CloudStrings.h"
#include "CloudTable.h"
#include "Utilities/QzGuard.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

const wxColour kTitleColour(208, 69, 37);
constexpr int kTitleHeight = 30;

std::wstring Bulleted(const std::wstring& text)
{
    std::wstring lines = L"\u2022 " + text;
    for (size_t at = lines.find(L'\n'); at != std::wstring::npos; at = lines.find(L'\n', at + 1))
        lines.insert(at + 1, L"\u2022 ");
    return lines;
}

}  // namespace

CVxBSVeloxCloudChild::CVxBSVeloxCloudChild(wxWindow* parent, int titleId, const wxString& title)
    : wxPanel(parent, wxID_ANY), m_column(new wxBoxSizer(wxVERTICAL))
{
    Hide();
    auto* heading = new wxStaticText(this, titleId, title);
    wxFont font = heading->GetFont();
    font.SetPixelSize(wxSize(0, kTitleHeight));
    heading->SetFont(font);
    heading->SetForegroundColour(kTitleColour);
    m_column->Add(heading, 0, wxALL, 16);
    SetSizer(m_column);
}

void CVxBSVeloxCloudChild::AddButton(int buttonId, const wxString& label, int descriptionId, int textId, Slot slot)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* button = new wxButton(this, buttonId, label, wxDefaultPosition, wxSize(120, 90));
    button->Bind(wxEVT_BUTTON, [slot](wxCommandEvent&) { Run(slot); });
    row->Add(button, 0, wxRIGHT, 16);
    row->Add(new wxStaticText(this, descriptionId, Bulleted(CloudLoadString(textId))), 1, wxEXPAND);
    m_column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 16);
}

void CVxBSVeloxCloudChild::Run(Slot slot)
{
    QZ_GUARDED("CVxBSVeloxCloudChild", "CVxBSVeloxCloudChild::OnButton", [&] {
        QZ_CALL(gZevaDoriHFT, AVRibbonBarCloseBackstageView_Internal)(QZ_CALL(gZevaDoriHFT, AVAppGetRibbonBar_Internal)());
    });
    HFT table = nullptr;
    QZ_GUARDED("CVxBSVeloxCloudChild", "CVxBSVeloxCloudChild::OnButton", [&] {
        ASUns32 version = 0;
        table = QZ_CALL(gCoreHFT, Core_GetHFT)(QZ_CALL(gCoreHFT, Core_AtomFromString)(kCloudTableName), &version);
    });
    if (!table) return;
    using IsEnabled = ASInt32 (*)();
    using Start = void (*)();
    if (reinterpret_cast<IsEnabled>(table[kIsEnabled])() == 1) reinterpret_cast<Start>(table[slot])();
}
