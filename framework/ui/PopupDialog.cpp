/*
 * Hosts a factory's content in a transient popup, sized to fit it, and reports its dismissal.
 */
#include "ui/PopupDialog.h"

#include <wx/sizer.h>

#include "model/EventGuard.h"

namespace vx::fw {

// The factory gets the popup as parent, so the content is destroyed with it; a null result leaves
// it empty.
PopupDialog::PopupDialog(wxWindow* owner, const ContentFactory& makeContent)
    : wxPopupTransientWindow(owner, wxBORDER_SIMPLE), m_content(makeContent(this))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    if (m_content) sizer->Add(m_content, 1, wxEXPAND);
    SetSizerAndFit(sizer);
}

void PopupDialog::ShowAt(const wxPoint& screenPoint)
{
    Position(screenPoint, wxSize(0, 0));
    Popup();
}

void PopupDialog::OnDismiss()
{
    if (m_onDismiss) EventGuard::Run("framework\\PopupDialog", [this] { m_onDismiss(); });
}

}  // namespace vx::fw
