/*
 * Filters the application's events for as long as the hook object lives. Key presses from windows
 * inside a registered dialog go to Navigate, which leaves text fields the keys they want, moves
 * the focus on Tab, and turns Escape and Enter into button events. A key that was acted on stops
 * there; the rest continue to normal handling.
 */
#include "ModelessDialogMessageHook.h"

#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "CVxAVModelessDialogs.h"

namespace {

void SendButton(wxWindow* target, int id)
{
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(target);
    // Handlers run before this returns. For Escape the target is the dialog itself, so no Cancel
    // button has to exist.
    target->ProcessWindowEvent(click);
}

// An editable text field keeps the keys it asks for: Enter when it has several lines or asks for
// Enter, Tab when it asks for Tab.
bool TextFieldTakes(const wxWindow* window, int key)
{
    const auto* text = dynamic_cast<const wxTextCtrl*>(window);
    if (!text || !text->IsEditable()) return false;
    switch (key) {
    case WXK_TAB: return text->HasFlag(wxTE_PROCESS_TAB);
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return text->IsMultiLine() || text->HasFlag(wxTE_PROCESS_ENTER);
    default: return false;
    }
}

// Enter activates the focused button, as in a dialog of the toolkit, else the dialog's default one.
wxButton* EnterButton(wxWindow* window, wxTopLevelWindow* dialog)
{
    if (auto* focused = dynamic_cast<wxButton*>(window)) return focused;
    return dynamic_cast<wxButton*>(dialog->GetDefaultItem());
}

bool Navigate(wxWindow* window, wxTopLevelWindow* dialog, const wxKeyEvent& key)
{
    // Asked before the switch, so that Enter in a field of several lines starts a new line instead
    // of pressing the default button.
    if (TextFieldTakes(window, key.GetKeyCode())) return false;
    switch (key.GetKeyCode()) {
    case WXK_TAB:
        return window->Navigate(key.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
    case WXK_ESCAPE:
        SendButton(dialog, wxID_CANCEL);
        return true;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        // With no button to press, or a disabled one, the key counts as unhandled and still
        // reaches the window.
        if (wxButton* button = EnterButton(window, dialog); button && button->IsEnabled()) {
            SendButton(button, button->GetId());
            return true;
        }
        return false;
    default:
        return false;
    }
}

}  // namespace

ModelessDialogMessageHook::ModelessDialogMessageHook(const CVxAVModelessDialogs& dialogs) : m_dialogs(dialogs)
{
    wxEvtHandler::AddFilter(this);
}

ModelessDialogMessageHook::~ModelessDialogMessageHook()
{
    wxEvtHandler::RemoveFilter(this);
}

int ModelessDialogMessageHook::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_KEY_DOWN) return Event_Skip;
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    auto* dialog = window ? wxDynamicCast(wxGetTopLevelParent(window), wxTopLevelWindow) : nullptr;
    if (!dialog || !m_dialogs.IsRegistered(dialog)) return Event_Skip;
    return Navigate(window, dialog, static_cast<wxKeyEvent&>(event)) ? Event_Processed : Event_Skip;
}
