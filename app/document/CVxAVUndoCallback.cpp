/*
 * Runs the client's free procedure on deletion; a failure there is logged.
 */
#include "CVxAVUndoCallback.h"

#include "Utilities/QzGuard.h"

CVxAVUndoCallback::~CVxAVUndoCallback()
{
    if (m_free) QZ_LOG_AND_GO_ON("CVxAVUndoActions", "CVxAVUndoCallback::~CVxAVUndoCallback", [this] { m_free(m_clientData); });
}
