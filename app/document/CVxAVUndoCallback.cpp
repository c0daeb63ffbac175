#include "CVxAVUndoCallback.h"

#include "Utilities/QzGuard.h"

CVxAVUndoCallback::~CVxAVUndoCallback()
{
    if (m_free) QZ_GUARDED("CVxAVUndoActions", "CVxAVUndoCallback::~CVxAVUndoCallback", [this] { m_free(m_clientData); });
}
