// A small help icon that shows a rich tooltip with a title and a description while the pointer
// rests on it; the texts come from a cabinet ("kHICToolTipTitle", "kHICToolTipDescription") or
// are set later. Without a title it shows no tooltip.
#pragma once

#include <wx/control.h>

#include "VxTypes.h"
#include "ui/RichToolTip.h"

class CQzHelpIconTooltipCtrl : public wxControl {
public:
    static constexpr int kIconResource = 794;
    static constexpr int kIconSize = 16;

    // A null cabinet: an empty one of its own, destroyed with the control.
    CQzHelpIconTooltipCtrl(wxWindow* parent, Cab cabinet, wxWindowID id = wxID_ANY);
    ~CQzHelpIconTooltipCtrl() override;

    void SetTooltipText(const wxString& title, const wxString& description);
    // Null until a text was set.
    bool HasTool() const { return m_hasTool; }

protected:
    wxSize DoGetBestSize() const override { return wxSize(kIconSize, kIconSize); }

private:
    void OnPaint(wxPaintEvent& event);

    Cab m_cabinet;
    bool m_ownsCabinet;
    bool m_hasTool = false;
    vx::fw::RichToolTip* m_tooltip = nullptr;
};
