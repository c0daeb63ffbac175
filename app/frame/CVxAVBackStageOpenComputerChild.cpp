/*
 * Fills the page's column with a subtitle, the folder list and a Browse button, which posts the
 * main window's Open command.
 */
#include "CVxAVBackStageOpenComputerChild.h"

#include <wx/button.h>

#include "CVxAVBackstageCommands.h"
#include "MyCBCGPRecentFilesListBox.h"
#include "model/StandardIds.h"

CVxAVBackStageOpenComputerChild::CVxAVBackStageOpenComputerChild(wxWindow* parent)
    : CVxAVBackstageChild(parent, L"Computer", kComputerPicture), m_list(new MyCBCGPRecentFilesListBox(this, kListId))
{
    AddSubtitle(L"Recent Folders");
    // Proportion 1 gives the list the height that the other rows leave.
    Column().Add(m_list, 1, wxEXPAND);
    AddBrowseButton(kBrowseId).Bind(wxEVT_BUTTON,
                 [](wxCommandEvent&) { CVxAVBackstageCommands::PostMainCommand(vx::fw::StandardIds::FileOpen); });
}
