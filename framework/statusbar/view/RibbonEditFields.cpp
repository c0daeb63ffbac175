/*
 * Keeps a native text control for each shown ribbon edit, in a map keyed by the element's address.
 * Sync takes the list that Collect builds, retires the controls whose edit is missing from it,
 * then makes or moves the others. The event handlers search the map for the control that sent the
 * event, so a control taken out of the map no longer reaches its edit. Committed text, filter
 * questions and focus changes go to the edit; ShowText and Place bring the edit's text back.
 */
#include "RibbonEditFields.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/clipbrd.h>

#include "WxRibbonCanvas.h"

namespace vx::ribbon {

void RibbonEditFields::Collect(RibbonElement& element, std::vector<RibbonEdit*>& edits)
{
    // A hidden or unplaced element is left out with its whole subtree, so a visible edit inside a
    // hidden group gets no field.
    if (!element.IsVisible() || element.GetRect().IsEmpty()) return;
    if (auto* edit = dynamic_cast<RibbonEdit*>(&element)) {
        edits.push_back(edit);
        return;
    }
    for (size_t i = 0; i < element.GetChildCount(); ++i) Collect(*element.GetChild(i), edits);
}

void RibbonEditFields::Sync(const std::vector<RibbonEdit*>& shown)
{
    for (auto it = fields_.begin(); it != fields_.end();) {
        if (std::find(shown.begin(), shown.end(), it->first) == shown.end()) {
            wxTextCtrl* field = it->second;
            // The control's pointer is copied first because erase ends the entry; erase returns
            // the next one, so this branch must not advance again.
            it = fields_.erase(it);
            Retire(field);
        } else {
            ++it;
        }
    }
    for (RibbonEdit* edit : shown) {
        wxTextCtrl* field = GetField(*edit);
        Place(*edit, field ? *field : *MakeField(*edit));
    }
}

void RibbonEditFields::Forget(const RibbonElement& element)
{
    auto it = fields_.find(&element);
    if (it == fields_.end()) return;
    // Out of the map first: hiding the field moves the focus, and its handler looks here.
    wxTextCtrl* field = it->second;
    fields_.erase(it);
    Retire(field);
}

void RibbonEditFields::ShowText(const RibbonEdit& edit)
{
    // ChangeValue sends no text event, unlike SetValue, so the edit's own text does not come back
    // as if typed.
    if (wxTextCtrl* field = GetField(edit)) field->ChangeValue(edit.GetEditText());
}

wxTextCtrl* RibbonEditFields::GetField(const RibbonEdit& edit) const
{
    auto it = fields_.find(&edit);
    return it == fields_.end() ? nullptr : it->second;
}

wxTextCtrl* RibbonEditFields::MakeField(RibbonEdit& edit)
{
    // Indexed by the numeric value of the edit's alignment, so the order must match that enum: 0
    // left, 1 centre, 2 right.
    static const long kAlign[] = {wxTE_LEFT, wxTE_CENTRE, wxTE_RIGHT};
    // The host is the parent and owns the control. Without wxTE_PROCESS_ENTER no wxEVT_TEXT_ENTER
    // would arrive and OnEnter would not run.
    auto* field = new wxTextCtrl(&host_, wxID_ANY, edit.GetEditText(), wxDefaultPosition, wxDefaultSize,
                                 wxTE_PROCESS_ENTER | wxBORDER_NONE | kAlign[static_cast<int>(edit.GetTextAlign())]);
    if (edit.IsSearchMode()) field->SetHint(edit.GetPrompt());
    field->Bind(wxEVT_TEXT_ENTER, &RibbonEditFields::OnEnter, this);
    field->Bind(wxEVT_CHAR, &RibbonEditFields::OnChar, this);
    field->Bind(wxEVT_TEXT_PASTE, &RibbonEditFields::OnPaste, this);
    field->Bind(wxEVT_SET_FOCUS, &RibbonEditFields::OnSetFocus, this);
    field->Bind(wxEVT_KILL_FOCUS, &RibbonEditFields::OnKillFocus, this);
    fields_[&edit] = field;
    return field;
}

void RibbonEditFields::Place(RibbonEdit& edit, wxTextCtrl& field)
{
    RibbonRect rect = edit.GetEditRect().Deflated(2, 2);
    // The inset holds for left, top and bottom, while the right edge is the field's own. With an
    // edit from 10 to 110 and a field ending at 95, the control spans 12 to 95.
    rect.right = edit.GetFieldRect().right;
    field.SetSize(WxRibbonCanvas::ToWx(rect));
    field.Enable(edit.IsEnabled());
    // A layout can come while the user types; the focused control keeps its unfinished text.
    if (!field.HasFocus() && field.GetValue() != wxString(edit.GetEditText())) field.ChangeValue(edit.GetEditText());
}

void RibbonEditFields::Retire(wxTextCtrl* field)
{
    // The field may be inside its own handler (Enter ran a command that removed the edit).
    field->Hide();
    // Deletion waits for the event loop, so a handler of this field still on the stack can return
    // first.
    wxTheApp->ScheduleForDestruction(field);
}

RibbonEdit* RibbonEditFields::EditFor(const wxObject* field) const
{
    for (const auto& [element, window] : fields_)
        if (window == field) return static_cast<RibbonEdit*>(const_cast<RibbonElement*>(element));
    return nullptr;
}

void RibbonEditFields::OnEnter(wxCommandEvent& event)
{
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    // The text is read before the call and nothing is touched after it, since the commit may
    // remove the edit and retire the field.
    if (RibbonEdit* edit = EditFor(field)) edit->OnCommit(field->GetValue().ToStdWstring());
}

void RibbonEditFields::OnChar(wxKeyEvent& event)
{
    RibbonEdit* edit = EditFor(event.GetEventObject());
    const wxChar c = event.GetUnicodeKey();
    // Control characters (backspace, arrows, tab) always pass.
    if (edit && c >= 32 && !edit->FilterChar(static_cast<wchar_t>(c))) return;
    // Skip passes the key on to the control, which inserts it; returning without it drops the
    // character.
    event.Skip();
}

void RibbonEditFields::OnPaste(wxClipboardTextEvent& event)
{
    RibbonEdit* edit = EditFor(event.GetEventObject());
    wxTextDataObject data;
    if (edit && wxTheClipboard->Open()) {
        const bool has = wxTheClipboard->GetData(data);
        // Closed before Skip, because the control opens the clipboard itself to do the paste.
        wxTheClipboard->Close();
        if (has && !edit->FilterPaste(data.GetText().ToStdWstring())) return;
    }
    event.Skip();
}

void RibbonEditFields::OnSetFocus(wxFocusEvent& event)
{
    if (RibbonEdit* edit = EditFor(event.GetEventObject())) {
        edit->SetFocused(true);
        edit->Redraw();
    }
    event.Skip();
}

// Leaving the field hands over its text without Enter. A field being retired is already out of the
// map, so the focus it loses on hiding reports nothing.
void RibbonEditFields::OnKillFocus(wxFocusEvent& event)
{
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    if (RibbonEdit* edit = EditFor(field)) {
        edit->SetFocused(false);
        edit->OnEditKillFocus(field->GetValue().ToStdWstring());
        edit->Redraw();
    }
    // The native control needs its focus events too, for its caret among other things.
    event.Skip();
}

}  // namespace vx::ribbon
