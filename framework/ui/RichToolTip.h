// A tooltip with an image, a bold title and a description, for ordinary controls. It shows
// when the pointer rests on its tool and goes when the pointer leaves or a button or key is
// pressed. Without a title it never shows. It lives as long as the tool.
#pragma once

#include <wx/popupwin.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>

namespace vx::fw {

class RichToolTip : public wxPopupWindow {
public:
    static constexpr int HoverDelay = 500;

    explicit RichToolTip(wxWindow* tool);

    void SetContent(const wxString& title, const wxString& description, const wxBitmap& image = wxNullBitmap);
    void ShowUnderPointer();

    // For all rich tooltips: whether descriptions are shown, and the width they wrap at.
    static void SetDescriptionsShown(bool shown) { s_descriptionsShown = shown; }
    static void SetMaxWidth(int pixels) { s_maxWidth = pixels; }

private:
    void Arrange();
    void OnEnterTool(wxMouseEvent& event);
    void Withdraw(wxEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxStaticBitmap* m_image;
    wxStaticText* m_title;
    wxStaticText* m_description;
    wxString m_descriptionText;
    wxTimer m_timer;

    static inline bool s_descriptionsShown = true;
    static inline int s_maxWidth = 320;
};

}  // namespace vx::fw
