/*
 * Paints a help icon and gives it a tooltip whose texts are read from a cabinet at construction.
 * SetTooltipText can replace them later; it changes the tooltip and not the cabinet. A cabinet
 * passed in stays the caller's, while one created here is destroyed with the control.
 */
#include "CQzHelpIconTooltipCtrl.h"

#include <wx/dcbuffer.h>

#include "Utilities/QzGuard.h"
#include "Registry/QzPreferenceText.h"
#include "tables/ASExtraTable.h"
#include "ui/ImageResources.h"
#include "ui/ImageStrip.h"

namespace {

const char kTitleKey[] = "kHICToolTipTitle";
const char kDescriptionKey[] = "kHICToolTipDescription";
const char kSource[] = "GUI\\CQzHelpIconTooltipCtrl";

wxString CabinetText(Cab cabinet, const char* key)
{
    wxString text;
    QZ_LOG_AND_GO_ON(kSource, "CQzHelpIconTooltipCtrl::OnCreate", [&] {
        // A missing text leaves the result empty; wxString copies a stored one, so it does not
        // depend on the cabinet afterwards.
        if (const wchar_t* stored = CabGetWideText(cabinet, key)) text = stored;
    });
    return text;
}

Cab NewCabinet()
{
    // Stays null if the creation fails, which the constructor and destructor both check for.
    Cab cabinet = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CQzHelpIconTooltipCtrl::CQzHelpIconTooltipCtrl",
               [&] { cabinet = QZ_CALL(gASExtraHFT, ASExtra_CabNew)(); });
    return cabinet;
}

}  // namespace

CQzHelpIconTooltipCtrl::CQzHelpIconTooltipCtrl(wxWindow* parent, Cab cabinet, wxWindowID id)
    : wxControl(parent, id, wxDefaultPosition, wxSize(kIconSize, kIconSize), wxBORDER_NONE),
      m_cabinet(cabinet ? cabinet : NewCabinet()),
      m_ownsCabinet(!cabinet)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CQzHelpIconTooltipCtrl::OnPaint, this);
    if (m_cabinet) SetTooltipText(CabinetText(m_cabinet, kTitleKey), CabinetText(m_cabinet, kDescriptionKey));
}

CQzHelpIconTooltipCtrl::~CQzHelpIconTooltipCtrl()
{
    if (m_ownsCabinet && m_cabinet)
        QZ_LOG_AND_GO_ON(kSource, "CQzHelpIconTooltipCtrl::~CQzHelpIconTooltipCtrl",
                   [&] { QZ_CALL(gASExtraHFT, ASExtra_CabDestroy)(m_cabinet); });
}

void CQzHelpIconTooltipCtrl::SetTooltipText(const wxString& title, const wxString& description)
{
    if (!m_tooltip) m_tooltip = new vx::fw::RichToolTip(this);
    m_tooltip->SetContent(title, description);
    // The title alone decides: a description without a title does not count as a tooltip.
    m_hasTool = !title.empty();
}

void CQzHelpIconTooltipCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The parent's colour shows through the icon's transparent parts.
    dc.SetBackground(GetParent()->GetBackgroundColour());
    dc.Clear();
    const wxBitmap icon = vx::fw::ImageStrip(vx::fw::ImageResources::Bitmap(kIconResource), kIconSize).Cell(0);
    const wxSize size = GetClientSize();
    // Centres the icon: in a 24-pixel area it starts at 12 - 8 = 4.
    if (icon.IsOk()) dc.DrawBitmap(icon, size.x / 2 - kIconSize / 2, size.y / 2 - kIconSize / 2, true);
}
