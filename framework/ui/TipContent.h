// What a tip window shows: an image beside a bold title over a text, in the tooltip's colours on
// the tooltip's fill. Made once in the tip window, which it lays out and paints.
#pragma once

#include <wx/statbmp.h>
#include <wx/stattext.h>

namespace vx::fw {

class TipContent {
public:
    static constexpr int Margin = 6;

    explicit TipContent(wxWindow& tip);

    wxStaticBitmap* const image;
    wxStaticText* const title;
    wxStaticText* const text;
};

}  // namespace vx::fw
