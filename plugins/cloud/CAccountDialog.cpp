/*
 * Stacks a hidden message strip above a column that a derived constructor fills through Column()
 * and closes with Finish(). ShowMessage() reveals the strip in the colour that the virtual
 * StripColour() picks, and HideMessage() takes it away again.
 */
#include "CAccountDialog.h"

#include <wx/sizer.h>

#include "GUI/CQzDialogHeader.h"
#include "CloudDialogHeader.h"
#include "CloudStrings.h"
#include "ui/TextContrast.h"

namespace {

const wxColour kAmber(255, 186, 0);

}  // namespace

CAccountDialog::CAccountDialog(wxWindow* parent, int titleId, int descriptionId, int stripId)
    : CQzDialog(parent, CloudLoadString(titleId), false)
{
    wxWindow* area = ClientArea();
    m_column = new wxBoxSizer(wxVERTICAL);
    m_strip = new wxPanel(area, stripId);
    m_stripText = new wxStaticText(m_strip, wxID_ANY, wxString());
    auto* stripSizer = new wxBoxSizer(wxHORIZONTAL);
    stripSizer->Add(m_stripText, 1, wxALL, 6);
    m_strip->SetSizer(stripSizer);
    m_column->Add(m_strip, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    // Hidden before the dialog is measured, so the strip takes no room until there is a message.
    m_strip->Hide();
    area->SetSizer(m_column);
    AddCloudAccountDialogHeader(*this, titleId, descriptionId);
}

void CAccountDialog::Finish(wxSizer* buttons)
{
    m_column->Add(buttons, 0, wxALL | wxALIGN_RIGHT, 10);
    // The dialog's own sizer holds the header band above the column.
    GetSizer()->SetSizeHints(this);
}

void CAccountDialog::ShowMessage(const std::wstring& text)
{
    // Stored before StripColour() is called, because CLoginDlg's override compares ShownMessage()
    // with its own message.
    m_shown = text;
    m_stripText->SetLabel(L"   " + text);
    m_stripText->Wrap(360);
    vx::fw::TextContrast::SetBackground(*m_strip, StripColour(), *wxBLACK);
    m_strip->Show();
    GrowToFit();
}

void CAccountDialog::HideMessage()
{
    // m_shown keeps the last text; only the strip disappears.
    m_strip->Hide();
    Layout();
}

wxColour CAccountDialog::StripColour() const { return kAmber; }
