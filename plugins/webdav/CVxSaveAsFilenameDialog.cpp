/*
 * Turns the text of a one-line edit into the full address of a new document. The Save button and
 * Enter both run OnOK, which completes the text step by step and ends the dialog only when no step
 * stops it. Each attempt overwrites the stored name, so Name() holds a confirmed address only
 * after the dialog ended with OK.
 */
#include "CVxSaveAsFilenameDialog.h"

#include <utility>

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CVxFileDialog.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"
#include "WebDavSupport.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kNameWidth = 350;

}  // namespace

CVxSaveAsFilenameDialog::CVxSaveAsFilenameDialog(const std::wstring& proposedName,
                                                 const std::wstring& defaultExtension, InFolder inFolder,
                                                 wxWindow* parent)
    : CQzDialog(parent, wxString::FromUTF8("Save As"), true),
      m_name(proposedName),
      m_defaultExtension(defaultExtension),
      m_inFolder(std::move(inFolder))
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(area, wxID_ANY, wxString::FromUTF8("Enter the name of the new document:")), 0,
                wxALL, 10);
    m_edit = new vx::fw::PathTextCtrl(area, kNameId, wxSize(kNameWidth, -1), wxTE_PROCESS_ENTER);
    m_edit->SetPath(proposedName);
    column->Add(m_edit, 0, wxLEFT | wxRIGHT | wxEXPAND, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* save = new wxButton(area, kSaveId, wxString::FromUTF8("Save"));
    save->SetDefault();
    buttons->Add(save, 0, wxRIGHT, 4);
    buttons->Add(new wxButton(area, wxID_CANCEL, wxString::FromUTF8("Cancel")));
    column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    // The edit sends this event only because it was created with wxTE_PROCESS_ENTER.
    m_edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnOK(); });
}

void CVxSaveAsFilenameDialog::OnDialogShown()
{
    m_edit->SetFocus();
    m_edit->SetInsertionPointEnd();
}

void CVxSaveAsFilenameDialog::OnOK()
{
    m_name = m_edit->Path();
    if (m_name.empty()) return;
    if (!CVxFileDialog::IsWebAddress(m_name)) m_name = m_inFolder(m_name);
    // Comes before the existence check, so that the user is asked about the very address that
    // Name() returns.
    m_name = WithExtension(m_name, m_defaultExtension);
    if (WebDavFileExist(m_name) && !UserAllowsReplacing(m_name)) return;
    CQzDialog::OnOK();
}

bool CVxSaveAsFilenameDialog::UserAllowsReplacing(const std::wstring& name)
{
    const CCT2ASText message((name + L" " + WebDavLoadString(WebDavStringIds::kAlreadyExists)).c_str());
    AVAlertParams params;
    params.iconType = kAVAlertIconWarning;
    params.message = message.Get();
    params.beep = 1;
    params.buttonSet = kAVAlertButtonsYesNo;
    // Yes is button 1; any other result counts as a refusal.
    return QZ_CALL(gZevaDoriHFT, AVAlertWithParams_Internal)(&params) == 1;
}

std::wstring CVxSaveAsFilenameDialog::WithExtension(const std::wstring& path, const std::wstring& extension)
{
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const size_t name = path.find_last_of(L'/') + 1;
    // Only dots after the last slash count: with "pdf", "v1.2/plan" becomes "v1.2/plan.pdf", while
    // "plan.v2" stays. A path ending in "/" has no name to extend.
    if (extension.empty() || path.size() == name || path.find(L'.', name) != std::wstring::npos) return path;
    return path + L"." + extension;
}
