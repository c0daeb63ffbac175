// A transient popup holding content made by a factory (a page or panel named by its class);
// it closes when the user clicks elsewhere or presses Escape.
#pragma once

#include <functional>

#include <wx/popupwin.h>

namespace vx::fw {

class PopupDialog : public wxPopupTransientWindow {
public:
    using ContentFactory = std::function<wxWindow*(wxWindow* parent)>;

    PopupDialog(wxWindow* owner, const ContentFactory& makeContent);

    wxWindow* Content() const { return m_content; }
    void ShowAt(const wxPoint& screenPoint);
    void SetDismissHandler(std::function<void()> handler) { m_onDismiss = std::move(handler); }

protected:
    void OnDismiss() override;

private:
    wxWindow* m_content;
    std::function<void()> m_onDismiss;
};

}  // namespace vx::fw
