/*
 * Remembers a path beside its displayed form, so that edits can be mapped back to it.
 */
#include "ui/PathTextCtrl.h"

#include "NativePath.h"

namespace vx::fw {

PathTextCtrl::PathTextCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style)
    : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, size, style)
{
}

void PathTextCtrl::SetPath(const std::wstring& path)
{
    m_path = path;
    m_shown = vx::NativePath::Shown(path);
    SetValue(m_shown);
}

// With the shown text intact at the front, only what follows it is taken from the field.
std::wstring PathTextCtrl::Path() const
{
    const std::wstring text = GetValue().ToStdWstring();
    if (m_shown.empty() || !text.starts_with(m_shown)) return text;
    return m_path + text.substr(m_shown.size());
}

}  // namespace vx::fw
