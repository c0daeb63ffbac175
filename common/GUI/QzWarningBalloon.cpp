/*
 * Loads two strings by id and shows them in a balloon at a box.
 */
#include "QzWarningBalloon.h"

#include "Utilities/QzModuleStrings.h"
#include "ui/EditBalloon.h"

void QzShowWarningBalloon(wxWindow* box, int titleId, int textId)
{
    vx::fw::EditBalloon::ShowFor(box, QzLoadString(titleId), QzLoadString(textId));
}
