/*
 * Makes the field's frame out of the panel's own background, which shows through a one-pixel
 * border around the text control, so the frame comes and goes with a change of colour. Focus and
 * mouse events on the control repaint it, while Tab and leaving the field are passed to two
 * handlers that the owner may leave unset.
 */
#include "CVxAVBackStageEdit.h"

#include <wx/sizer.h>

#include "ui/TextContrast.h"

const wxColour CVxAVBackStageEdit::kActiveFrame(217, 217, 217);

CVxAVBackStageEdit::CVxAVBackStageEdit(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id), m_text(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                                 wxBORDER_NONE | wxTE_PROCESS_TAB))
{
    SetBackgroundColour(*wxWHITE);
    vx::fw::TextContrast::SetBackground(*m_text, *wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_text, 1, wxEXPAND | wxALL, 1);
    SetSizer(sizer);
    m_text->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        ShowFrame();
    });
    // The toolkit's own Tab handling can leave the page for a window behind it.
    m_text->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        // Ctrl+Tab, Alt+Tab and a Tab without a handler go on to the toolkit; for the rest the
        // event is not skipped, so the handler alone moves the focus.
        if (event.GetKeyCode() != WXK_TAB || !m_tab || event.ControlDown() || event.AltDown()) {
            event.Skip();
            return;
        }
        m_tab(!event.ShiftDown());
    });
    // A shortcut (Ctrl+S) runs with what the field holds, as if it had been left first.
    m_text->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        event.Skip();
        // The handler runs again when the focus later leaves, so it must cope with a text it has
        // already taken.
        if ((event.ControlDown() || event.AltDown()) && m_killFocus) m_killFocus();
    });
    m_text->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        ShowFrame();
        if (m_killFocus) m_killFocus();
    });
    // Both windows are watched because going from the border onto the text leaves the panel: the
    // control's own enter event sets the flag again.
    for (wxWindow* window : {static_cast<wxWindow*>(this), static_cast<wxWindow*>(m_text)}) {
        window->Bind(wxEVT_ENTER_WINDOW, [this](wxMouseEvent& event) {
            event.Skip();
            m_hovered = true;
            ShowFrame();
        });
        window->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
            event.Skip();
            m_hovered = false;
            ShowFrame();
        });
    }
}

bool CVxAVBackStageEdit::Enable(bool enable)
{
    m_text->Enable(enable);
    return wxPanel::Enable(enable);
}

void CVxAVBackStageEdit::ShowFrame()
{
    SetBackgroundColour(IsFrameShown() ? kActiveFrame : *wxWHITE);
    Refresh();
}
