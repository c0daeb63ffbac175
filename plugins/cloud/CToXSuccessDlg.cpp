/*
 * Reports a finished workflow and, on the single button, opens the resulting address in the
 * browser unless the document was only saved to the cloud.
 */
#include "CToXSuccessDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "CloudBrowser.h"
#include "CloudStrings.h"
#include "ui/AccessKeys.h"

namespace {

constexpr int kOkWidth = 100;

}  // namespace

CToXSuccessDlg::CToXSuccessDlg(wxWindow* parent, CloudWorkflowKind kind) : CloudWorkflowDialog(parent, kind)
{
    wxWindow* area = ClientArea();
    auto* column = new wxBoxSizer(wxVERTICAL);
    const int body = Texts().successBody;
    // A workflow without a text of its own has 0 here and gets the general sentence.
    column->Add(new wxStaticText(area, kBodyId, body ? CloudLoadString(body) : std::wstring(L"The document is ready.")), 0,
                wxALL, 10);
    const bool saveOnly = kind == kCloudSaveToCloud;
    auto* next = new wxButton(area, kContinueId, saveOnly ? L"OK" : L"Continue");
    if (saveOnly) next->SetMinSize(wxSize(kOkWidth, -1));
    next->SetDefault();
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Continue(); });
    vx::fw::AccessKeys::Give({next});
    column->Add(next, 0, wxALL | wxALIGN_RIGHT, 10);
    area->SetSizer(column);
    column->SetSizeHints(this);
    AddHeader();
}

void CToXSuccessDlg::Continue()
{
    // m_address is read at the click, so it must be set before the user can press Continue.
    if (Kind() != kCloudSaveToCloud) CloudBrowser::Open(m_address);
    EndDialog(IdOk);
}
