/*
 * Builds one window for all three modes: the constructor creates the message, bar, output rows and
 * button, then hides what the mode does not use. The runner later feeds it through SetOutput,
 * EnableCancel and StartAnimation. A stop request goes out through the handler set by
 * SetCancelHandler, and the button's enabled state decides whether one is still accepted.
 */
#include "ProgressJobDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stockitem.h>

#include "CQzHyperLink.h"
#include "WebDavStringIds.h"
#include "WebDavStrings.h"

ProgressJobDialog::ProgressJobDialog(wxWindow* parent, const wxString& title, ProgressMode mode,
                                     const wxString& message)
    : Dialog(parent, title, false, wxCAPTION)
{
    wxWindow* area = ClientArea();
    const int width = area->ConvertDialogToPixels(wxSize(247, 0)).x;
    auto* line = new wxStaticText(area, kMessageId, message, wxDefaultPosition, wxSize(width, -1),
                                  wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    m_bar = new wxGauge(area, kBarId, 100, wxDefaultPosition, wxSize(width, -1), wxGA_HORIZONTAL | wxGA_SMOOTH);
    auto* rows = new wxFlexGridSizer(2, wxSize(8, 12));
    rows->AddGrowableCol(1);
    rows->Add(new wxStaticText(area, kFileLabelId, WebDavLoadString(WebDavStringIds::kOutputFileLabel)));
    m_file = new wxStaticText(area, kFileId, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE);
    rows->Add(m_file, 0, wxEXPAND);
    rows->Add(new wxStaticText(area, kFolderLabelId, WebDavLoadString(WebDavStringIds::kOutputFolderLabel)));
    // A link needs a text: it is made when there is a folder to show.
    m_folderPlace = new wxBoxSizer(wxHORIZONTAL);
    rows->Add(m_folderPlace, 0, wxEXPAND);
    m_cancel = new wxButton(area, kCancelId, wxGetStockLabel(wxID_CANCEL));
    m_cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    m_cancel->SetDefault();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(line, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(m_bar, 0, wxEXPAND | wxALL, 10);
    if (mode == kProgressModeAnimation) {
        m_animation = new wxActivityIndicator(area, wxID_ANY);
        // Index 1 puts the indicator between the message and the bar. The bar is only hidden, so
        // Bar() is valid in this mode as well.
        column->Insert(1, m_animation, 0, wxALIGN_CENTER | wxALL, 10);
        m_bar->Hide();
    } else {
        m_bar->SetValue(0);
    }
    column->Add(rows, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    column->Add(m_cancel, 0, wxALIGN_RIGHT | wxALL, 10);
    // Hides the rows with everything in them. The folder link does not exist yet, so SetOutput has
    // to give it the same visibility.
    column->Show(rows, mode == kProgressModeFiles, true);
    area->SetSizer(column);
    column->SetSizeHints(area);
    GetSizer()->SetSizeHints(this);
}

void ProgressJobDialog::OnCancel()
{
    // The greyed button doubles as the mark that a stop was already asked for, which also holds
    // for calls that do not come from the button. It is greyed before the handler runs, so a call
    // made from inside the handler is dropped.
    if (!m_cancel->IsEnabled()) return;
    m_cancel->Disable();
    if (m_onCancel) m_onCancel();
}

void ProgressJobDialog::EnableCancel(bool enable)
{
    m_cancel->Enable(enable);
    if (enable) m_cancel->SetFocus();
}

void ProgressJobDialog::SetOutput(const wxString& file, const wxString& folder)
{
    // SetLabelText shows an "&" in a file name as it is, where SetLabel would take it for a
    // mnemonic mark.
    m_file->SetLabelText(file);
    if (m_folder) {
        m_folder->SetLabel(folder);
        m_folder->SetLink(folder);
    } else if (!folder.empty()) {
        m_folder = new CQzHyperLink(ClientArea(), kFolderId, folder);
        // Follows the file row, which is hidden outside the files mode.
        m_folder->Show(m_file->IsShown());
        m_folderPlace->Add(m_folder, 1, wxEXPAND);
    }
    ClientArea()->Layout();
}

void ProgressJobDialog::StartAnimation()
{
    if (m_animation) m_animation->Start();
}
