/*
 * Builds the General page and carries its settings between the controls and the preference store.
 * CreateControls has to run first, since ReadValues looks the controls up by id; AfterRead then
 * sets the enabled states from what was read, and WriteValues takes the values back out of the
 * controls. Until then the handlers only adjust the page and enable Apply, so neither the
 * preferences nor the file association change early. Two values with no control here come from the
 * shared object and are written along with the rest.
 */
#include "CVxPrefGeneralDlg.h"

#include <algorithm>
#include <cmath>

#include "DefaultPdfViewer.h"
#include "GUI/CQzHelpIconTooltipCtrl.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"

namespace {

constexpr const char* kRemind = "kPrefGeneralMsgIfNotDefaultPDFViewer";
constexpr const char* kAutoRecovery = "kPrefGeneralUseAutoRecovery";
constexpr const char* kInterval = "kPrefGeneralAutoRecoveryInterval";
constexpr const char* kCopyWithFormatting = "kPrefGeneralCopyTextWithFormatting";
// Limits in minutes, used twice: as the range of the number field and to clamp the stored value on
// reading. Changing them here keeps both in step.
constexpr ASInt32 kShortestInterval = 1;
constexpr ASInt32 kLongestInterval = 120;

using Page = CVxPrefGeneralDlg;

// Written before the default viewer is set.
constexpr PrefPage::CheckKey kSelectionKeys[] = {
    {Page::kHandSelectsId, "kPrefGeneralHandCanSelectTextAndImages", true},
    {Page::kImagesFirstId, "kPrefGeneralSelectImagesBeforeTextWhenConflict", false},
};

wxString String(int id)
{
    return vx::fw::ModuleState::String(id);
}

}  // namespace

// The shared values are held by reference, so that object must outlive the page. WriteValues reads
// them at the moment of writing, which means changes made to them elsewhere up to that point are
// included.
CVxPrefGeneralDlg::CVxPrefGeneralDlg(wxWindow* parent, PrefSharedValues& shared)
    : PrefPage(parent, "CVxPrefGeneralDlg", "Application"), m_shared(shared)
{
}

void CVxPrefGeneralDlg::CreateControls()
{
    LogShowing();
    auto* column = new wxBoxSizer(wxVERTICAL);
    CreateViewerGroup(column);

    wxStaticBoxSizer* recovery = AddGroup(column, "Automatic recovery");
    wxCheckBox* autoRecovery = AddCheck(recovery, kAutoRecoveryId, "Save recovery information automatically");
    m_interval = std::make_unique<PrefNumberField>(recovery->GetStaticBox(), kIntervalId, kIntervalSpinId,
                                                   kShortestInterval, kLongestInterval, 0);
    AddRow(recovery, "Every (minutes):", m_interval->Sizer());
    // The box governs the interval field while the user clicks. Setting the box from code sends no
    // event, which is why AfterRead has to do the same once the stored value is in.
    autoRecovery->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        m_interval->Enable(event.IsChecked());
        EnableParentApply();
    });
    // Typing and the spin buttons are hooked up separately; with one of the two missing, that way
    // of changing the interval would leave Apply disabled.
    ApplyOnEdit(m_interval->Field());
    m_interval->OnSpin([this] { EnableParentApply(); });

    wxStaticBoxSizer* selection = AddGroup(column, "Selection");
    ApplyOnClick(AddCheck(selection, kHandSelectsId, "The Hand tool selects text and images"));
    ApplyOnClick(AddCheck(selection, kImagesFirstId, "Select images before text where both could be selected"));
    CreateCopyGroup(column);

    wxStaticBoxSizer* folders = AddGroup(column, "Open and save");
    ApplyOnClick(AddCheck(folders, kLastFolderId, "Open and save dialogs start in the last folder used"));
    SetSizer(column);
}

void CVxPrefGeneralDlg::CreateViewerGroup(wxSizer* column)
{
    wxStaticBoxSizer* viewer = AddGroup(column, "Default PDF viewer");
    m_viewerStatus = new wxStaticText(viewer->GetStaticBox(), kViewerStatusId, wxEmptyString);
    m_setDefault = new wxButton(viewer->GetStaticBox(), kSetDefaultId, String(ProgramStringIds::kMakeDefaultViewer));
    // The button under the sentence: side by side they are wider than a small screen leaves the page.
    viewer->Add(m_viewerStatus, 0, wxALL, FromDIP(4));
    viewer->Add(m_setDefault, 0, wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(4));
    // Changing the reminder alone does not enable Apply; the next Apply or OK stores it.
    AddCheck(viewer, kRemindId, "Remind me at start when Velox Zenit is not the default PDF viewer");
    m_setDefault->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSetDefault(); });
}

void CVxPrefGeneralDlg::CreateCopyGroup(wxSizer* column)
{
    wxStaticBoxSizer* copy = AddGroup(column, "Copying text");
    wxWindow* box = copy->GetStaticBox();
    // The order of the entries matters: the one without formatting comes first because it is the
    // one that gets wxRB_GROUP below.
    const struct {
        int id;
        int helpId;
        const char* label;
        int title;
        int text;
        bool withFormatting;
    } choices[] = {
        {kWithoutFormattingId, kWithoutFormattingHelpId, "Copy text without formatting",
         ProgramStringIds::kCopyWithoutFormattingTitle, ProgramStringIds::kCopyWithoutFormattingText, false},
        {kWithFormattingId, kWithFormattingHelpId, "Copy text with formatting",
         ProgramStringIds::kCopyWithFormattingTitle, ProgramStringIds::kCopyWithFormattingText, true},
    };
    for (const auto& c : choices) {
        // wxRB_GROUP opens a new radio group and the next button without it joins, so the two
        // exclude each other. Giving both the flag would let both be chosen at once.
        auto* radio = new wxRadioButton(box, c.id, c.label, wxDefaultPosition, wxDefaultSize,
                                        c.withFormatting ? 0 : wxRB_GROUP);
        auto* help = new CQzHelpIconTooltipCtrl(box, nullptr, c.helpId);
        help->SetTooltipText(String(c.title), String(c.text));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        row->Add(help, 0, wxALIGN_CENTER_VERTICAL);
        copy->Add(row, 0, wxALL, FromDIP(4));
        // Copied into a local so that the handler can capture it by value. The table and the loop
        // reference are gone when this method returns, long before a click arrives.
        const bool withFormatting = c.withFormatting;
        radio->Bind(wxEVT_RADIOBUTTON, [this, withFormatting](wxCommandEvent&) { OnCopyChoice(withFormatting); });
    }
}

void CVxPrefGeneralDlg::ReadValues(PrefCabinet& prefs)
{
    Check(kAutoRecoveryId)->SetValue(prefs.GetBool(kAutoRecovery, false));
    ReadChecks(prefs, kSelectionKeys);
    m_copyWithFormatting = prefs.GetBool(kCopyWithFormatting, true);
    // Only the chosen button is set, as the other one in the group is cleared with it. The member
    // keeps the same value, so that OnCopyChoice has something to compare the first click with.
    static_cast<wxRadioButton*>(FindWindow(m_copyWithFormatting ? kWithFormattingId : kWithoutFormattingId))
        ->SetValue(true);
    // A missing key gives 10 minutes. A stored value outside the limits is pulled to the nearest
    // one before it is shown: 0 becomes 1 and 500 becomes 120.
    m_interval->SetValue(std::clamp(prefs.GetInt(kInterval, 10), kShortestInterval, kLongestInterval));
    Check(kLastFolderId)->SetValue(prefs.GetBool("kPrefGeneralUseLastDirectory", false));
    Check(kRemindId)->SetValue(prefs.GetBool(kRemind, true));
}

void CVxPrefGeneralDlg::AfterRead()
{
    ShowViewerStatus();
    m_interval->Enable(Check(kAutoRecoveryId)->GetValue());
}

// Asks the system for the current handler of .pdf instead of relying on a preference, so a change
// made outside the program shows when the page is next read. The button is usable only while the
// answer is no.
void CVxPrefGeneralDlg::ShowViewerStatus()
{
    const bool isDefault = DefaultPdfViewer::IsDefaultHandlerForExtension(L".pdf");
    m_viewerStatus->SetLabel(
        String(isDefault ? ProgramStringIds::kIsDefaultViewer : ProgramStringIds::kIsNotDefaultViewer));
    m_setDefault->Enable(!isDefault);
}

void CVxPrefGeneralDlg::OnSetDefault()
{
    // The association changes only when the page is applied.
    m_makeDefault = true;
    // The sentence already shows the state that applying will bring about, and the disabled button
    // keeps the request from being made twice.
    m_viewerStatus->SetLabel(String(ProgramStringIds::kIsDefaultViewer));
    m_setDefault->Disable();
    EnableParentApply();
}

void CVxPrefGeneralDlg::OnCopyChoice(bool withFormatting)
{
    // Clicking the button that is already chosen does not enable Apply. The comparison is with the
    // last choice, not the stored one, so switching away and back enables it both times.
    if (withFormatting != m_copyWithFormatting) EnableParentApply();
    m_copyWithFormatting = withFormatting;
}

bool CVxPrefGeneralDlg::CheckFields()
{
    return m_interval->Validate();
}

void CVxPrefGeneralDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kSelectionKeys);
    // The last argument repeats the default that ReadValues gives for the same key; the two have
    // to be changed together, here and in the lines below.
    prefs.PutBool(kCopyWithFormatting, static_cast<wxRadioButton*>(FindWindow(kWithFormattingId))->GetValue(), true);
    // Repeated at every Apply of this dialog once chosen.
    if (m_makeDefault) DefaultPdfViewer::SetAsDefaultHandler();
    prefs.PutBool(kRemind, Check(kRemindId)->GetValue(), true);
    // These two have no control on this page; the values are those the shared object holds now.
    prefs.PutBool("kPrefGeneralUseTypeTextAlignmentTool", m_shared.typeTextAlignmentTool, true);
    prefs.PutBool("kPrefGridSnapTo", m_shared.snapToGrid, false);
    prefs.PutBool(kAutoRecovery, Check(kAutoRecoveryId)->GetValue(), false);
    // The field yields a number that may have a fraction, which is cut off, not rounded: 12.9 is
    // stored as 12. As both limits are whole, a value within them stays within them.
    prefs.PutInt(kInterval, static_cast<ASInt32>(std::trunc(m_interval->GetValue())), 10);
    prefs.PutBool("kPrefGeneralUseLastDirectory", Check(kLastFolderId)->GetValue(), false);
}
