/*
 * Gives the list all the height left under the heading, through its sizer proportion of 1.
 */
#include "CVxAVBackStageOpenRecDocChild.h"

#include "MyCBCGPRecentDocsListBox.h"

CVxAVBackStageOpenRecDocChild::CVxAVBackStageOpenRecDocChild(wxWindow* parent)
    : CVxAVBackstageChild(parent, L"Recent Documents"), m_list(new MyCBCGPRecentDocsListBox(this, kListId))
{
    Column().Add(m_list, 1, wxEXPAND);
}
