/*
 * Keeps the UTF-8 form as a cache: Utf8 builds it on first request, and SetWide drops it so that
 * it can't lag behind the wide text.
 */
#include "CoreText.h"

#include "CoreTextRaise.h"
#include "Utf8.h"

namespace vx::core {

CoreText* CoreText::FromHandle(ASText handle) { return Require(reinterpret_cast<CoreText*>(handle)); }

const char* CoreText::Utf8()
{
    if (!m_utf8) m_utf8 = Utf8::FromWide(m_wide, Utf8Policy::Replace);
    return m_utf8->c_str();
}

void CoreText::SetWide(std::wstring wide)
{
    m_wide = std::move(wide);
    m_utf8.reset();
}

}  // namespace vx::core
