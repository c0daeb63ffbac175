/*
 * Picks Email as the default page; a null window never matches.
 */
#include "CVxAVBackStageShare.h"

#include "CVxAVBackstagePages.h"
#include "CVxAVBackStageShareMailChild.h"

bool CVxAVBackStageShare::IsDefaultPage(const wxWindow* window) const
{
    return window && window == CVxAVBackstagePages::Email();
}
