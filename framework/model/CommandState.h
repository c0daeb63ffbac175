// What an update handler decides about one command: enabled, check mark and text.
#pragma once

#include <optional>
#include <string>

namespace vx::fw {

class CommandState {
public:
    enum Check { Unchecked = 0, Checked = 1, Indeterminate = 2 };

    explicit CommandState(int id) : m_id(id) {}

    int Id() const { return m_id; }

    void Enable(bool enabled = true) { m_enabled = enabled; }
    void SetCheck(int check = Checked) { m_check = check; }
    void SetText(std::wstring text) { m_text = std::move(text); }

    // False both before any Enable call and after an explicit disable. IsEnableSet tells the two
    // apart, and CommandRoute::Query needs that to enable a command whose update handler left the
    // matter open.
    bool IsEnabled() const { return m_enabled.value_or(false); }
    bool IsEnableSet() const { return m_enabled.has_value(); }
    std::optional<int> GetCheck() const { return m_check; }
    const std::optional<std::wstring>& GetText() const { return m_text; }

private:
    int m_id;
    std::optional<bool> m_enabled;
    // Empty means that no handler touched the check mark, which differs from Unchecked (0).
    std::optional<int> m_check;
    std::optional<std::wstring> m_text;
};

}  // namespace vx::fw
