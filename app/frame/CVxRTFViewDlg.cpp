#include "CVxRTFViewDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "RtfPlainText.h"
#include "model/ModuleState.h"

CVxRTFViewDlg::CVxRTFViewDlg(int resource, const std::wstring& caption, wxWindow* parent)
    : CQzDialog(parent, caption, true), m_resource(resource)
{
}

std::wstring CVxRTFViewDlg::LoadText(int resource)
{
    const std::span<const std::uint8_t> bytes = vx::fw::ModuleState::Data(vx::fw::ResourceKind::Rtf, resource);
    return RtfPlainText::Convert({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void CVxRTFViewDlg::OnInitDialog()
{
    wxWindow* area = ClientArea();
    m_text = new wxTextCtrl(area, kTextId, LoadText(m_resource), wxDefaultPosition, wxSize(560, 260),
                            wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    m_text->SetInsertionPoint(0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_text, 1, wxEXPAND | wxALL, 10);
    column->Add(new wxButton(area, wxID_OK, L"OK"), 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 10);
    area->SetSizer(column);
    Fit();
}
