#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>

namespace vx::panes {

// The description of one panel tool bar button: command id, text, icon, an optional menu that
// turns it into a menu button (shown at a screen point; the owner runs what is chosen), and what
// runs on a click and decides its state.
class PanelToolBarButton {
public:
    using Procedure = std::function<void()>;
    using Query = std::function<bool()>;
    using MenuProcedure = std::function<void(const wxPoint& screen)>;

    PanelToolBarButton(int id, std::wstring text, wxBitmap icon, MenuProcedure menu = nullptr)
        : m_id(id), m_text(std::move(text)), m_icon(std::move(icon)), m_menu(std::move(menu))
    {
    }

    int GetID() const { return m_id; }
    const std::wstring& GetText() const { return m_text; }
    const wxBitmap& GetIcon() const { return m_icon; }
    bool HasMenu() const { return static_cast<bool>(m_menu); }
    void ShowMenu(const wxPoint& screen) const
    {
        if (m_menu) m_menu(screen);
    }

    void SetExecute(Procedure procedure) { m_execute = std::move(procedure); }
    void SetComputeEnabled(Query query) { m_enabled = std::move(query); }
    void SetComputeMarked(Query query) { m_marked = std::move(query); }
    bool HasExecute() const { return static_cast<bool>(m_execute); }
    bool HasComputeMarked() const { return static_cast<bool>(m_marked); }

    void Execute() const
    {
        if (m_execute) m_execute();
    }
    // Empty when no query was given: the state is left as it is.
    std::optional<bool> ComputeEnabled() const { return m_enabled ? std::optional<bool>(m_enabled()) : std::nullopt; }
    std::optional<bool> ComputeMarked() const { return m_marked ? std::optional<bool>(m_marked()) : std::nullopt; }

private:
    int m_id;
    std::wstring m_text;
    wxBitmap m_icon;
    MenuProcedure m_menu;
    Procedure m_execute;
    Query m_enabled;
    Query m_marked;
};

}  // namespace vx::panes
