/*
 * Edits how text is recovered in Word conversion, and in which language, with the recognition
 * plug-in supplying the languages. The mode in m_mode steers the language list: it is empty and
 * disabled for kLeaveUnchanged and otherwise filled from the plug-in. Reading the page fills the
 * list quietly, while a click may raise an alert when recognition is unavailable. Writing stores
 * the mode and image option, and the language only when one applies.
 */
#include "COptionsOpticalTextFrame.h"

#include <wx/stattext.h>

#include "PrefLanguageName.h"
#include "PrefPlugInTables.h"
#include "PrefWordOptions.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ViewerRecords.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kRecognize = "kPrefConvertPDFToWordOpticalTextRecognize";
constexpr const char* kLanguage = "kPrefConvertPDFToWordOpticalTextLanguage";
constexpr const char* kRunOcr = "kPrefConvertPDFRunOCRForImageBased";
// Used when no language is stored; the value is a plug-in language identifier, not a position in
// the list.
constexpr ASInt32 kEnglish = 9;
constexpr int kWarningIcon = 2;

// The position is the mode, so the third row must stay at 2 to match kLeaveUnchanged.
constexpr PrefPage::RadioItem kModes[] = {
    {COptionsOpticalTextFrame::kAllTextId, "Recover all text"},
    {COptionsOpticalTextFrame::kProblemTextId, "Recover only problem text"},
    {COptionsOpticalTextFrame::kUnchangedId, "Leave problem text unchanged"},
};

}  // namespace

// All three entries must be present, since FillLanguages calls each of them once this returns
// true.
bool COptionsOpticalTextFrame::HasPlugIn()
{
    return PREF_PLUGIN_ENTRY(gExportPDFHFT, ExportPDF_GetOCRAvailable) &&
           PREF_PLUGIN_ENTRY(gExportPDFHFT, ExportPDF_GetOCRLanguageCount) &&
           PREF_PLUGIN_ENTRY(gExportPDFHFT, ExportPDF_GetOCRLanguages);
}

void COptionsOpticalTextFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* text = AddGroup(column, "Advanced text recovery");
    auto* description = new wxStaticText(text->GetStaticBox(), kDescriptionId, wxEmptyString);
    text->Add(description, 0, wxALL, FromDIP(4));
    AddRadios(text, kModes);
    // Sorting by name separates a row's position from the plug-in's order, which is why each row
    // carries its identifier as client data.
    m_languages = new wxChoice(text->GetStaticBox(), kLanguageId, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                               wxCB_SORT);
    AddRow(text, "Text recovery language:", m_languages);
    ApplyOnChoice(m_languages);
    wxStaticBoxSizer* images = AddGroup(column, "Image-based files");
    ApplyOnClick(AddCheck(images, kImageFilesId, "OCR image files automatically before conversion"));
    SetSizer(column);
    for (const RadioItem& item : kModes)
        FindWindow(item.id)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnModeClicked(); });
}

void COptionsOpticalTextFrame::ReadValues(PrefCabinet&)
{
    const PrefCabinet options = PrefWordOptions::Cabinet();
    m_mode = options.GetInt(kRecognize, kLeaveUnchanged);
    CheckRadio(kModes, m_mode);
    // The recognition plug-in is asked under the page's guard.
    if (m_mode != kLeaveUnchanged) FillLanguages(true);
    // A missing setting reads as 1, so the box starts out ticked.
    Check(kImageFilesId)->SetValue(options.GetInt(kRunOcr, 1) != 0);
}

void COptionsOpticalTextFrame::AfterRead()
{
    auto* description = static_cast<wxStaticText*>(FindWindow(kDescriptionId));
    description->SetLabel(vx::fw::ModuleState::String(ProgramStringIds::kOpticalTextDescription));
    // Wrapping works on the label just set, so it has to follow SetLabel. The Layout call at the
    // end then makes room for the new height.
    description->Wrap(FromDIP(400));
    // m_mode may have become kLeaveUnchanged during ReadValues, when the plug-in reported
    // recognition as unavailable.
    if (m_mode == kLeaveUnchanged) ClearLanguages();
    for (const RadioItem& item : kModes) FindWindow(item.id)->Enable(HasPlugIn());
    Check(kImageFilesId)->Enable(HasPlugIn());
    Layout();
}

void COptionsOpticalTextFrame::ClearLanguages()
{
    // The client data are plain integers cast to pointers, so there is nothing to free.
    m_languages->Clear();
    m_languages->Disable();
}

// Rebuilds the list from the plug-in and selects the stored language. Each early return leaves the
// list empty and disabled. With quiet set, unavailable recognition changes the mode without an
// alert.
void COptionsOpticalTextFrame::FillLanguages(bool quiet)
{
    ClearLanguages();
    if (!HasPlugIn()) return;
    ASInt32 available = 0;
    PREF_PLUGIN_ENTRY(gExportPDFHFT, ExportPDF_GetOCRAvailable)(&available);
    if (!available) {
        // The mode goes back along with the buttons, so a later WriteValues stores 2 instead of
        // the mode that cannot be used.
        m_mode = kLeaveUnchanged;
        CheckRadio(kModes, m_mode);
        if (!quiet) ShowUnavailable();
        return;
    }
    ASInt32 count = 0;
    ASInt32* identifiers = nullptr;
    PREF_PLUGIN_ENTRY(gExportPDFHFT, ExportPDF_GetOCRLanguageCount)(&count);
    PREF_PLUGIN_ENTRY(gExportPDFHFT, ExportPDF_GetOCRLanguages)(&identifiers);
    const ASInt32 stored = PrefWordOptions::Cabinet().GetInt(kLanguage, kEnglish);
    // A null array gives an empty list, whatever the count says.
    for (ASInt32 i = 0; identifiers && i < count; ++i) {
        const wxString name = PrefLanguageName::English(identifiers[i]);
        // Languages without a known name are left out: of three identifiers with one nameless, two
        // rows remain. The index i is therefore no row number, and the selection uses what Append
        // returns.
        if (name.empty()) continue;
        const int item = m_languages->Append(name, reinterpret_cast<void*>(static_cast<intptr_t>(identifiers[i])));
        if (identifiers[i] == stored) m_languages->SetSelection(item);
    }
    m_languages->Enable();
}

void COptionsOpticalTextFrame::ShowUnavailable()
{
    // The alert parameters only point to this text, so it must stay in scope until the call
    // returns.
    const CCT2ASText message(vx::fw::ModuleState::String(ProgramStringIds::kOpticalTextUnavailable).c_str());
    AVAlertParams params;
    params.iconType = kWarningIcon;
    params.message = message.Get();
    params.buttonSet = kAVAlertButtonsOk;
    VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params);
}

void COptionsOpticalTextFrame::OnModeClicked()
{
    const int chosen = CheckedRadio(kModes);
    if (chosen < 0 || chosen == m_mode) return;
    EnableParentApply();
    // The mode is set before the list is filled because FillLanguages may reset it. Clicking the
    // first button without available recognition takes m_mode to 0 and then to 2; assigning
    // afterwards would undo that.
    m_mode = chosen;
    if (chosen == kLeaveUnchanged)
        ClearLanguages();
    else
        FillLanguages(false);
}

void COptionsOpticalTextFrame::WriteValues(PrefCabinet&)
{
    // Without the plug-in the stored settings stay as they are.
    if (!HasPlugIn()) return;
    PrefCabinet options = PrefWordOptions::Cabinet();
    options.PutInt(kRecognize, m_mode, kLeaveUnchanged);
    const int chosen = m_languages->GetSelection();
    // With the mode unchanged or no row selected, the stored language is kept, including one the
    // plug-in does not list.
    if (m_mode != kLeaveUnchanged && chosen != wxNOT_FOUND)
        options.PutInt(
            kLanguage,
            static_cast<ASInt32>(reinterpret_cast<intptr_t>(m_languages->GetClientData(static_cast<unsigned>(chosen)))),
            kEnglish);
    options.PutInt(kRunOcr, Check(kImageFilesId)->GetValue() ? 1 : 0, 1);
}
