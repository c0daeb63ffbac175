/*
 * Shows one wrapped message with an OK button, and fills in a general title or text where the
 * workflow or the caller gives none.
 */
#include "CErrorDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CloudStringIds.h"
#include "CloudStrings.h"

namespace {

const wchar_t* const kGeneralMessage = L"An error occurred in Velox Cloud. Please try again later.";

}  // namespace

CErrorDlg::CErrorDlg(wxWindow* parent, CloudWorkflowKind kind, const std::wstring& message)
    : CloudWorkflowDialog(parent, kind)
{
    // The base constructor has already run, so a title that belongs to the workflow kind is kept
    // and only an empty one is replaced.
    if (GetTitle().empty()) SetTitle(CloudLoadString(CloudStringIds::kServiceName));
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* body = new wxStaticText(area, kBodyId, message.empty() ? std::wstring(kGeneralMessage) : message);
    body->Wrap(380);
    column->Add(body, 0, wxALL, 10);
    auto* ok = new wxButton(area, wxID_OK);
    ok->SetDefault();
    column->Add(ok, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    AddHeader();
}
