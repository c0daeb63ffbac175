/*
 * Shows two check boxes filled from the preferences and saves them when the panel is destroyed. A
 * repeating timer looks at the pointer and asks the owner, through m_close, to close the panel.
 */
#include "CVxFindOptionsDlg.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include "PreferenceFlag.h"

namespace {

constexpr const char* kCabinet = "kFindText";
constexpr const char* kWholeWordsKey = "kFindTextWholeWords";
constexpr const char* kMatchCaseKey = "kFindTextCaseSensitive";
constexpr int kMargin = 6;

}  // namespace

CVxFindOptionsDlg::CVxFindOptionsDlg(wxWindow* parent, std::function<void()> close, std::function<void()> onDestroy)
    : wxPanel(parent), m_close(std::move(close)), m_onDestroy(std::move(onDestroy))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_wholeWords = AddOption(kWholeWords, L"Whole words only", kWholeWordsKey);
    m_matchCase = AddOption(kMatchCase, L"Match case", kMatchCaseKey);
    sizer->Add(m_wholeWords, 0, wxALL, kMargin);
    sizer->Add(m_matchCase, 0, wxLEFT | wxRIGHT | wxBOTTOM, kMargin);
    SetSizerAndFit(sizer);
    m_autoClose.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnAutoClose(); });
    m_autoClose.Start(kAutoCloseMs);
}

CVxFindOptionsDlg::~CVxFindOptionsDlg()
{
    // No tick may arrive while the panel is being taken down.
    m_autoClose.Stop();
    // The check boxes are child windows that the base class destroys after this body, so they can
    // still be read. Saving comes before m_onDestroy so that the owner finds the new values.
    SetPreferenceFlag(kCabinet, kWholeWordsKey, m_wholeWords->GetValue());
    SetPreferenceFlag(kCabinet, kMatchCaseKey, m_matchCase->GetValue());
    if (m_onDestroy) m_onDestroy();
}

wxCheckBox* CVxFindOptionsDlg::AddOption(int id, const wchar_t* label, const char* key)
{
    auto* box = new wxCheckBox(this, id, label);
    box->SetValue(PreferenceFlag(kCabinet, key, false));
    return box;
}

void CVxFindOptionsDlg::OnAutoClose()
{
    // Both the rectangle and the pointer are in screen coordinates, and the area is the parent's,
    // not just this panel's.
    const wxRect shown(GetParent()->GetScreenPosition(), GetParent()->GetSize());
    // The call comes last because it may destroy this panel.
    if (!shown.Contains(wxGetMousePosition()) && m_close) m_close();
}
