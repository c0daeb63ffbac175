#pragma once

#include <string>

#include "errors/CoreErrors.h"
#include "tables/PDContentTypes.h"

namespace vx::core {

// A font the page's text is shown in, as PDFEditRead describes it, and the system font a
// caller attached to it.
class PdeFont {
public:
    explicit PdeFont(const PDEFontAttrs& attrs) : m_attrs(attrs) {}

    PDEFont Handle() { return reinterpret_cast<PDEFont>(this); }
    static PdeFont& FromHandle(PDEFont font)
    {
        if (!font) CoreErrors::Raise(kVxErrBadParameter);
        return *reinterpret_cast<PdeFont*>(font);
    }

    const PDEFontAttrs& Attrs() const { return m_attrs; }
    PDSysFont SysFont() const { return m_sysFont; }
    void SetSysFont(PDSysFont font) { m_sysFont = font; }

private:
    PDEFontAttrs m_attrs;
    PDSysFont m_sysFont = nullptr;
};

}  // namespace vx::core
