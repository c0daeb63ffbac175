/*
 * Shows a warning balloon at a box and takes it away on a key, a click, loss of focus or a
 * timeout. ShowFor replaces a balloon still showing, and all the ways out meet in Withdraw, which
 * acts once.
 */
#include "ui/EditBalloon.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/sizer.h>

#include "ui/TipContent.h"

namespace vx::fw {

namespace {

constexpr int TextWidth = 320;

}  // namespace

EditBalloon* EditBalloon::ShowFor(wxWindow* box, const wxString& title, const wxString& text)
{
    // Withdraw only schedules the destruction, so the child list stays intact during this loop,
    // and balloons already withdrawn may still be in it.
    for (wxWindow* child : box->GetChildren()) {
        auto* shown = dynamic_cast<EditBalloon*>(child);
        if (!shown || shown->m_withdrawn) continue;
        wxCommandEvent replaced;
        shown->Withdraw(replaced);
    }
    auto* balloon = new EditBalloon(box, title, text);
    // With zero width the balloon lines up with the box's left edge, just below it where the
    // screen has room.
    balloon->Position(box->GetScreenPosition(), wxSize(0, box->GetSize().y));
    // A popup window that is not transient grabs neither the pointer nor the keyboard.
    balloon->Show();
    balloon->m_timer.StartOnce(ShownMilliseconds);
    return balloon;
}

EditBalloon::EditBalloon(wxWindow* box, const wxString& title, const wxString& text)
    : wxPopupWindow(box), m_box(box), m_timer(this)
{
    TipContent content(*this);
    content.image->SetBitmap(wxArtProvider::GetBitmap(wxART_WARNING, wxART_MENU));
    content.title->SetLabel(title);
    content.text->SetLabel(text);
    // Wrap breaks the label as it stands, so it follows SetLabel and precedes Fit.
    content.text->Wrap(FromDIP(TextWidth));
    GetSizer()->Fit(this);
    Bind(wxEVT_TIMER, &EditBalloon::Withdraw, this);
    m_box->Bind(wxEVT_KEY_DOWN, &EditBalloon::Withdraw, this);
    m_box->Bind(wxEVT_LEFT_DOWN, &EditBalloon::Withdraw, this);
    m_box->Bind(wxEVT_KILL_FOCUS, &EditBalloon::Withdraw, this);
}

void EditBalloon::Withdraw(wxEvent& event)
{
    // Skipped first, so the box still gets the key or click that dismisses the balloon.
    event.Skip();
    if (m_withdrawn) return;
    m_withdrawn = true;
    m_timer.Stop();
    // The box lives on, and must not call a balloon that is waiting to be destroyed.
    m_box->Unbind(wxEVT_KEY_DOWN, &EditBalloon::Withdraw, this);
    m_box->Unbind(wxEVT_LEFT_DOWN, &EditBalloon::Withdraw, this);
    m_box->Unbind(wxEVT_KILL_FOCUS, &EditBalloon::Withdraw, this);
    Hide();
    // Not at once: the balloon's own timer event may be what brought it here.
    wxTheApp->ScheduleForDestruction(this);
}

}  // namespace vx::fw
