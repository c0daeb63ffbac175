// The warning balloon the input boxes show at themselves while the user types.
#pragma once

#include <wx/window.h>

// Title and text are messages of the common string table.
void QzShowWarningBalloon(wxWindow* box, int titleId, int textId);
