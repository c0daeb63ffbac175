/*
 * Each read calls the procedure at most once, so it may give fewer bytes than asked before the
 * end; larger counts are cut to the request.
 */
#include "ProcStream.h"

#include <algorithm>
#include <limits>

namespace vx::core {

size_t ProcStream::Read(void* buffer, size_t size)
{
    if (m_ended || size == 0) return 0;
    auto asked = static_cast<ASInt32>(std::min<size_t>(size, std::numeric_limits<ASInt32>::max()));
    ASInt32 given = m_read(static_cast<char*>(buffer), asked, m_clientData);
    m_ended = given <= 0;
    return m_ended ? 0 : static_cast<size_t>(std::min(given, asked));
}

}  // namespace vx::core
