// A tooltip with an image, a bold title and a description, for ordinary controls. It shows
// when the pointer rests on its tool and goes when the pointer leaves or a button or key is
// pressed. Without a title it never shows. It lives as long as the tool.
#pragma once

#include <wx/popupwin.h>
#include <wx/timer.h>

#include "ui/TipContent.h"

namespace vx::fw {

class RichToolTip : public wxPopupWindow {
public:
    static constexpr int HoverDelay = 500;

    explicit RichToolTip(wxWindow* tool);

    void SetContent(const wxString& title, const wxString& description, const wxBitmap& image = wxNullBitmap);
    void ShowUnderPointer();

    // For all rich tooltips: the width descriptions wrap at.
    static void SetMaxWidth(int pixels) { s_maxWidth = pixels; }

private:
    void Arrange();
    void OnEnterTool(wxMouseEvent& event);
    void Withdraw(wxEvent& event);

    TipContent m_content;
    wxString m_descriptionText;
    wxTimer m_timer;

    static inline int s_maxWidth = 320;
};

}  // namespace vx::fw
