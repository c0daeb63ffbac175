/*
 * Shows a popup below the pointer after a hover delay. Entering the tool starts a one-shot timer,
 * whose event arranges and shows the content; leaving, clicking or pressing a key stops the timer
 * and hides the popup.
 */
#include "ui/RichToolTip.h"

#include <wx/sizer.h>

namespace vx::fw {

namespace {

constexpr int PointerClearance = 20;

}  // namespace

RichToolTip::RichToolTip(wxWindow* tool) : wxPopupWindow(tool), m_content(*this), m_timer(this)
{
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { ShowUnderPointer(); });
    tool->Bind(wxEVT_ENTER_WINDOW, &RichToolTip::OnEnterTool, this);
    for (const auto& type : {wxEVT_LEAVE_WINDOW, wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN})
        tool->Bind(type, &RichToolTip::Withdraw, this);
    tool->Bind(wxEVT_KEY_DOWN, &RichToolTip::Withdraw, this);
}

// Sizes nothing: the new content is laid out the next time the tooltip shows.
void RichToolTip::SetContent(const wxString& title, const wxString& description, const wxBitmap& image)
{
    m_content.title->SetLabel(title);
    m_descriptionText = description;
    m_content.image->SetBitmap(image);
    m_content.image->Show(image.IsOk());
}

void RichToolTip::Arrange()
{
    const bool describe = !m_descriptionText.empty();
    m_content.text->Show(describe);
    if (describe) {
        // Wrap writes line breaks into the label, so each layout starts again from the kept text.
        m_content.text->SetLabel(m_descriptionText);
        m_content.text->Wrap(s_maxWidth);
    }
    GetSizer()->Fit(this);
}

void RichToolTip::ShowUnderPointer()
{
    if (m_content.title->GetLabel().empty()) return;
    Arrange();
    Position(wxGetMousePosition() + wxPoint(0, PointerClearance), wxSize(0, 0));
    Show();
}

void RichToolTip::OnEnterTool(wxMouseEvent& event)
{
    event.Skip();
    if (!m_content.title->GetLabel().empty()) m_timer.StartOnce(HoverDelay);
}

void RichToolTip::Withdraw(wxEvent& event)
{
    // Skipped so that the tool still handles its own clicks and keys.
    event.Skip();
    m_timer.Stop();
    Hide();
}

}  // namespace vx::fw
