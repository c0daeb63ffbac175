/*
 * Runs the appearance page: two choice lists, one check box and two number fields. Most values
 * travel between the controls and the preference store, but the colour scheme is read from and
 * applied to the main window directly. The restore box decides whether the history length can be
 * edited, both on a click and after reading.
 */
#include "CVxPrefInterfaceDlg.h"

#include <algorithm>
#include <cmath>

#include "PrefMainWindow.h"
#include "services/CVxDocumentHistory.h"

namespace {

constexpr const char* kBookmarkSize = "kPrefInterfaceBookmarkTextSize";
// Key and default are taken from the document history class, so the page and that class cannot
// disagree about them.
constexpr const char* kRestoreView = CVxDocumentHistory::kRestorePreference;
constexpr bool kRestoreViewDefault = CVxDocumentHistory::kRestoreByDefault;
constexpr const char* kHistoryLength = "kPrefInterfaceHistoryListLength";
constexpr const char* kRecentLength = "kPrefInterfaceRecentlyUsedListLength";

}  // namespace

void CVxPrefInterfaceDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* look = AddGroup(column, "Appearance");
    wxWindow* box = look->GetStaticBox();
    m_colorScheme = new wxChoice(box, kColorSchemeId);
    AddItems(m_colorScheme, {"White", "Grey", "Dark grey"});
    AddRow(look, "Colour scheme:", m_colorScheme);
    m_bookmarkSize = new wxChoice(box, kBookmarkSizeId);
    AddItems(m_bookmarkSize, {"Small", "Medium", "Large"});
    AddRow(look, "Bookmark text size:", m_bookmarkSize);

    wxStaticBoxSizer* lists = AddGroup(column, "Documents");
    wxCheckBox* restore = AddCheck(lists, kRestoreViewId, "Restore the last view settings when reopening documents");
    // The history may be set to 0 documents, while the recent list below needs at least 1. The
    // upper limits, 25 and 10, are also the defaults used in ReadValues and WriteValues, so the
    // three places belong together.
    m_history = std::make_unique<PrefNumberField>(lists->GetStaticBox(), kHistoryLengthId, kHistorySpinId, 0, 25, 0);
    AddRow(lists, "Documents in the view history:", m_history->Sizer());
    m_recent = std::make_unique<PrefNumberField>(lists->GetStaticBox(), kRecentLengthId, kRecentSpinId, 1, 10, 0);
    AddRow(lists, "Documents in the recently used list:", m_recent->Sizer());
    SetSizer(column);

    ApplyOnChoice(m_colorScheme);
    ApplyOnChoice(m_bookmarkSize);
    restore->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        m_history->Enable(event.IsChecked());
        EnableParentApply();
    });
    for (PrefNumberField* field : {m_history.get(), m_recent.get()}) {
        ApplyOnEdit(field->Field());
        field->OnSpin([this] { EnableParentApply(); });
    }
}

void CVxPrefInterfaceDlg::ReadValues(PrefCabinet& prefs)
{
    Select(m_colorScheme, PrefMainWindow::ColorSchemeIndex());
    Select(m_bookmarkSize, prefs.GetInt(kBookmarkSize, 1));
    Check(kRestoreViewId)->SetValue(prefs.GetBool(kRestoreView, kRestoreViewDefault));
    m_history->SetValue(prefs.GetInt(kHistoryLength, 25));
    m_recent->SetValue(prefs.GetInt(kRecentLength, 10));
}

void CVxPrefInterfaceDlg::AfterRead()
{
    // Needed because setting the box from code does not run its click handler.
    m_history->Enable(Check(kRestoreViewId)->GetValue());
}

bool CVxPrefInterfaceDlg::CheckFields()
{
    // Stops at the first field that fails, so the second is not checked until the first is right.
    return m_history->Validate() && m_recent->Validate();
}

void CVxPrefInterfaceDlg::WriteValues(PrefCabinet& prefs)
{
    // Applied every time, changed or not, and announced to no one.
    PrefMainWindow::ApplyColorScheme(std::max(0, m_colorScheme->GetSelection()));
    Refresh();
    Update();
    PutChoice(prefs, kBookmarkSize, m_bookmarkSize, 1);
    prefs.PutBool(kRestoreView, Check(kRestoreViewId)->GetValue(), kRestoreViewDefault);
    // A fraction is cut off, so 7.8 is stored as 7.
    prefs.PutInt(kHistoryLength, static_cast<ASInt32>(std::trunc(m_history->GetValue())), 25);
    prefs.PutInt(kRecentLength, static_cast<ASInt32>(std::trunc(m_recent->GetValue())), 10);
}
