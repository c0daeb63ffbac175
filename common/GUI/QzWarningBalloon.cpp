#include "QzWarningBalloon.h"

#include <wx/richtooltip.h>
#include <wx/settings.h>

#include "Utilities/QzModuleStrings.h"

void QzShowWarningBalloon(wxWindow* box, int titleId, int textId)
{
    wxRichToolTip balloon(QzLoadString(titleId), QzLoadString(textId));
    balloon.SetIcon(wxICON_WARNING);
    // The toolkit's tooltip colour is dark in some themes while the balloon's text keeps the
    // window text colour: give it the window's own background.
    balloon.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW),
                                wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    balloon.ShowFor(box);
}
