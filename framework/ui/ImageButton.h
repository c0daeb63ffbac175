// A button showing images for its normal, hot, pressed and disabled states, with an optional
// text beside the image.
#pragma once

#include <wx/button.h>

namespace vx::fw {

class ImageButton : public wxButton {
public:
    ImageButton(wxWindow* parent, wxWindowID id, const wxBitmap& normal, const wxString& text = wxEmptyString,
                long style = 0)
        : wxButton(parent, id, text, wxDefaultPosition, wxDefaultSize, style | (text.empty() ? wxBU_EXACTFIT : 0))
    {
        SetBitmap(normal);
    }

    void SetStateImages(const wxBitmap& hot, const wxBitmap& pressed, const wxBitmap& disabled)
    {
        if (hot.IsOk()) SetBitmapCurrent(hot);
        if (pressed.IsOk()) SetBitmapPressed(pressed);
        if (disabled.IsOk()) SetBitmapDisabled(disabled);
    }
};

}  // namespace vx::fw
