// The page view's two-part tooltip: a bold title over a body, each wrapped at 300 pixels, on
// pale yellow with a grey frame (and a grey line between the two), kept inside the view.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/window.h>

class CVxAVPageViewTooltip : public wxWindow {
public:
    // Where the window and its two texts go, in the parent's and its own client pixels.
    struct Layout {
        wxRect window;
        wxRect title;
        wxRect body;
        bool separator = false;
    };

    static constexpr int kWrapWidth = 300;

    explicit CVxAVPageViewTooltip(wxWindow* parent);

    // Lays the texts out from the window's current top-left corner and repaints.
    void SetText(const std::wstring& title, const std::wstring& body);
    const Layout& GetLayout() const { return m_layout; }
    // Paints the tooltip on the DC, at the window's size.
    void Draw(wxDC& dc) const;

    // The layout for texts of the measured sizes (empty for no text), from the top-left corner,
    // kept inside a parent of the size.
    static Layout Arrange(const wxPoint& topLeft, const wxSize& title, const wxSize& body, const wxSize& parent);
    // Lines of at most the width, broken at spaces (a longer word keeps its own line).
    static std::vector<std::wstring> Wrap(const std::wstring& text, int width,
                                          const std::function<int(const std::wstring&)>& measure);

private:
    // The wrapped lines and the size they take in the font.
    wxSize Measure(const std::wstring& text, const wxFont& font, std::vector<std::wstring>& lines);
    void OnPaint(wxPaintEvent& event);

    wxFont m_titleFont;
    wxFont m_bodyFont;
    std::vector<std::wstring> m_titleLines;
    std::vector<std::wstring> m_bodyLines;
    Layout m_layout;
};
