/*
 * Lets ribbon code draw through wxWidgets: each drawing call arrives in ribbon types and is
 * carried out on a borrowed wxDC. The static conversions between ribbon and wx types stand apart
 * from that context.
 */
#pragma once

#include <wx/dc.h>

#include "ribbon/model/RibbonCanvas.h"

namespace vx::ribbon {

// RibbonCanvas over a wx device context.
class WxRibbonCanvas : public RibbonCanvas {
public:
    explicit WxRibbonCanvas(wxDC& dc);

    RibbonSize TextExtent(const std::wstring& text, unsigned format) override;
    int DrawText(const std::wstring& text, const RibbonRect& rect, RibbonColour colour, unsigned format) override;
    void FillRect(const RibbonRect& rect, RibbonColour colour) override;
    void FrameRect(const RibbonRect& rect, RibbonColour colour) override;
    void DrawLine(RibbonPoint from, RibbonPoint to, RibbonColour colour) override;
    void FillPolygon(const std::vector<RibbonPoint>& points, RibbonColour colour) override;
    void FillEllipse(const RibbonRect& rect, RibbonColour fill, RibbonColour outline) override;
    void DrawImage(const RibbonImage& image, const RibbonRect& rect, bool disabled) override;

    // These need no canvas object, so MessageBar calls ToWx by class name for the theme colours it
    // sets on its own dc.
    static wxColour ToWx(RibbonColour colour);
    static wxRect ToWx(const RibbonRect& rect);
    static wxImage ToWxImage(const RibbonImage& image);
    static RibbonImage FromWxImage(const wxImage& image);

private:
    void SelectFont(unsigned format);
    int DrawWrapped(const wxString& text, const RibbonRect& rect);

    // Held by reference, so the device context must outlive the canvas. MessageBar::OnPaint
    // creates the dc first for that reason.
    wxDC& m_dc;
    wxFont m_normal;
};

}  // namespace vx::ribbon
