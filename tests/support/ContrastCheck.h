// Whether texts stand out from what they are drawn on, by WCAG's contrast ratio: read from the
// controls, or from the pixels a window drew.
#pragma once

#include <string>
#include <vector>

#include <wx/window.h>

namespace vxtest {

// One line per enabled text of the window and the windows it holds (labels, check boxes, radio
// buttons, box titles, links in each of their colours, text fields with a face of their own)
// whose colour contrasts less than 3:1 with what it is drawn on: the nearest window, itself or
// one around it, with a background of its own, else the theme's. GTK's own links, drawn in the
// theme's colours, are a fault on a face of the program's. Empty when every text reads.
std::vector<std::string> ContrastFaults(wxWindow& top);

// The colour that fills most of the window's area as shown on the screen (invalid when it cannot
// be read): whether a window has drawn a face it was given.
wxColour DrawnFill(const wxWindow& window, const wxRect& area);

// From the pixels shown in the window's area: the contrast of the colour that fills most of it
// with the one that stands out most from that (a text's strokes). The window must lie on the
// screen, uncovered.
double DrawnContrast(const wxWindow& window, const wxRect& area);

}  // namespace vxtest
