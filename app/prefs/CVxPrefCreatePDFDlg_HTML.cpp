/*
 * Edits the header and footer settings for pages made from HTML, with the two text fields usable
 * only while their check box is on. Values are loaded first and the enabled state is derived from
 * them afterwards, in AfterRead; later clicks on the box derive it again. Text in a disabled field
 * stays there and is stored with the rest.
 */
#include "CVxPrefCreatePDFDlg_HTML.h"

namespace {

constexpr const char* kShowHeaderFooter = "kPrefCreatePDFHTMLDisplayHeaderAndFooter";
constexpr const char* kHeader = "kPrefCreatePDFHTMLHeader";
constexpr const char* kFooter = "kPrefCreatePDFHTMLFooter";

}  // namespace

void CVxPrefCreatePDFDlg_HTML::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "HTML");
    // Bound to no key: kept hidden.
    AddCheck(group, kBackgroundId, "Include background colour")->Hide();
    wxCheckBox* show = AddCheck(group, kShowHeaderFooterId, "Show header and footer");
    m_header = new wxTextCtrl(group->GetStaticBox(), kHeaderId);
    m_footer = new wxTextCtrl(group->GetStaticBox(), kFooterId);
    AddRow(group, "Header text:", m_header);
    AddRow(group, "Footer text:", m_footer);
    SetSizer(column);
    // Bound by hand instead of through ApplyOnClick, because a click must also update the text
    // fields.
    show->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        EnableTexts();
        EnableParentApply();
    });
    ApplyOnEdit(m_header);
    ApplyOnEdit(m_footer);
}

void CVxPrefCreatePDFDlg_HTML::ReadValues(PrefCabinet& prefs)
{
    Check(kShowHeaderFooterId)->SetValue(prefs.GetBool(kShowHeaderFooter, false));
    // ChangeValue, unlike SetValue, sends no text event, so loading does not look like an edit by
    // the user.
    m_header->ChangeValue(prefs.GetText(kHeader));
    m_footer->ChangeValue(prefs.GetText(kFooter));
}

void CVxPrefCreatePDFDlg_HTML::AfterRead()
{
    // Setting a check box from code sends no click event, so the fields have to be brought into
    // line here once the values are in.
    EnableTexts();
}

void CVxPrefCreatePDFDlg_HTML::EnableTexts()
{
    const bool show = Check(kShowHeaderFooterId)->GetValue();
    m_header->Enable(show);
    m_footer->Enable(show);
}

void CVxPrefCreatePDFDlg_HTML::WriteValues(PrefCabinet& prefs)
{
    prefs.PutBool(kShowHeaderFooter, Check(kShowHeaderFooterId)->GetValue(), false);
    prefs.PutText(kHeader, m_header->GetValue().ToStdWstring());
    prefs.PutText(kFooter, m_footer->GetValue().ToStdWstring());
}
