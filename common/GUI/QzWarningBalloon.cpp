#include "QzWarningBalloon.h"

#include <wx/richtooltip.h>

#include "Utilities/QzModuleStrings.h"

void QzShowWarningBalloon(wxWindow* box, int titleId, int textId)
{
    wxRichToolTip balloon(QzLoadString(titleId), QzLoadString(textId));
    balloon.SetIcon(wxICON_WARNING);
    balloon.ShowFor(box);
}
