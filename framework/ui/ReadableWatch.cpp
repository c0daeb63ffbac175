/*
 * Registers a descriptor with the event loop and forwards its input notices to a callback.
 */
#include "ui/ReadableWatch.h"

#include <wx/evtloop.h>

#include "model/EventGuard.h"

namespace vx::fw {

ReadableWatch::ReadableWatch(int fd, std::function<void()> onReadable)
    : m_onReadable(std::move(onReadable)),
      m_source(wxEventLoopBase::AddSourceForFD(fd, this, wxEVENT_SOURCE_INPUT))
{
}

// Members go in reverse order: the source ends before the callback it uses.
ReadableWatch::~ReadableWatch() = default;

void ReadableWatch::OnReadWaiting()
{
    EventGuard::Run("framework\\ReadableWatch", [this] { m_onReadable(); });
}

}  // namespace vx::fw
