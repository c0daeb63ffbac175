// The text object behind an ASText handle: wide text with a UTF-8 form made on demand.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "VxTypes.h"

namespace vx::core {

class CoreText {
public:
    CoreText() = default;
    explicit CoreText(std::wstring wide) : m_wide(std::move(wide)) {}

    static CoreText* FromHandle(ASText handle);
    ASText Handle() { return reinterpret_cast<ASText>(this); }

    // Both pointers stay valid until the text changes or is destroyed.
    const wchar_t* Wide() const { return m_wide.c_str(); }
    const char* Utf8();

    void SetWide(std::wstring wide);
    bool IsEmpty() const { return m_wide.empty(); }

private:
    std::wstring m_wide;
    std::optional<std::string> m_utf8;
};

}  // namespace vx::core
