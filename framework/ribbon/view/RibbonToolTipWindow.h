#pragma once

#include <string>

#include <wx/popupwin.h>

#include "ribbon/model/RibbonCanvas.h"

namespace vx::ribbon {

// The rich tooltip: a bold title, an optional icon and a word-wrapped description. The program
// may install a subclass to draw its own icon or description.
class RibbonToolTipWindow : public wxPopupWindow {
public:
    explicit RibbonToolTipWindow(wxWindow* parent);

    // The command id lets a subclass find an icon of its own for the element.
    void SetContent(std::uint32_t id, const std::wstring& title, const std::wstring& description, bool showDescription,
                    int maxDescriptionWidth);
    void ShowAt(const wxPoint& screenPoint);
    const std::wstring& GetTitle() const { return m_title; }
    const std::wstring& GetDescription() const { return m_description; }

protected:
    std::uint32_t GetCommandId() const { return m_id; }
    virtual RibbonSize GetIconSize() const { return {}; }
    virtual void OnDrawIcon(RibbonCanvas& canvas, const RibbonRect& rect) {}
    // Draws (or with calculateOnly just measures) the description; answers its size.
    virtual RibbonSize OnDrawDescription(RibbonCanvas& canvas, const RibbonRect& rect, bool calculateOnly);

private:
    wxSize Measure(RibbonCanvas& canvas);
    void OnPaint(wxPaintEvent& event);

    std::uint32_t m_id = 0;
    std::wstring m_title;
    std::wstring m_description;
    bool m_showDescription = true;
    int m_maxDescriptionWidth = 300;
};

}  // namespace vx::ribbon
