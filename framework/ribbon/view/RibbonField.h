// The native text field that stands in a ribbon edit while it is shown.
#pragma once

#include <wx/textctrl.h>

namespace vx::ribbon {

class RibbonField : public wxTextCtrl {
public:
    RibbonField(wxWindow* host, const wxString& text, long style);
    ~RibbonField() override;

    // The field draws its hint itself, while it is empty, in a colour that reads on its face: the
    // toolkit would draw it as a faint copy of the text colour that the face may swallow.
    bool SetHint(const wxString& hint) override;
    wxString GetHint() const override { return m_hint; }

private:
    static int OnDrawn(void* widget, void* cairo, void* field);
    void DrawHint(void* cairo);

    wxString m_hint;
    unsigned long m_drawHandler = 0;
};

}  // namespace vx::ribbon
