// An edit of the backstage Info page: a borderless text field inside a one-pixel frame that shows
// while the field is hovered or has the focus, with a grey prompt while it is empty.
#pragma once

#include <functional>
#include <string>

#include <wx/panel.h>
#include <wx/textctrl.h>

class CVxAVBackStageEdit : public wxPanel {
public:
    static const wxColour kActiveFrame;

    CVxAVBackStageEdit(wxWindow* parent, wxWindowID id);

    wxTextCtrl* GetText() const { return m_text; }
    std::wstring GetValue() const { return m_text->GetValue().ToStdWstring(); }
    void ChangeValue(const std::wstring& value) { m_text->ChangeValue(value); }
    void SetPrompt(const std::wstring& prompt) { m_text->SetHint(prompt); }
    bool Enable(bool enable = true) override;
    bool IsFrameShown() const { return m_hovered || m_text->HasFocus(); }
    // Runs when the field loses the keyboard focus, and before a shortcut typed in it.
    void SetKillFocusHandler(std::function<void()> handler) { m_killFocus = std::move(handler); }
    // Tab (forward true) and Shift+Tab go to the handler, which moves the focus on.
    void SetTabHandler(std::function<void(bool forward)> handler) { m_tab = std::move(handler); }

private:
    void ShowFrame();

    wxTextCtrl* m_text;
    std::function<void()> m_killFocus;
    std::function<void(bool)> m_tab;
    bool m_hovered = false;
};
