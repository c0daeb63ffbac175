#include "CVxAVBackStageShare.h"

#include "CVxAVBackStagePages.h"
#include "CVxAVBackStageShareMailChild.h"

bool CVxAVBackStageShare::IsDefaultPage(const wxWindow* window) const
{
    return window && window == CVxAVBackStagePages::Email();
}
