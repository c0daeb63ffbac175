/*
 * Keeps one native text field over each edit box that is on show and carries text, focus and keys
 * between the two. Collect lists the edits with their host windows, and Sync makes the fields
 * match that list, creating, moving or retiring them. The map m_fields links edit to field; the
 * event handlers look their edit up there and do nothing to it once the entry is gone. Typed text
 * reaches the edit on Enter, on loss of focus, on a spin key or, in a search box, with each
 * change.
 */
#include "RibbonEditFields.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/clipbrd.h>

#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonComboBox.h"
#include "RibbonField.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "WxRibbonCanvas.h"
#include "ui/TextContrast.h"

namespace vx::ribbon {

// Walks the element tree depth first. A hidden or empty element cuts off its whole subtree, and
// edits and buttons are not searched for children. A combo box without an edit box yields no
// place.
void RibbonEditFields::Collect(RibbonElement& element, wxWindow* host, wxPoint origin, std::vector<Place>& places)
{
    if (!element.IsVisible() || element.GetRect().IsEmpty()) return;
    auto* edit = dynamic_cast<RibbonEdit*>(&element);
    auto* combo = dynamic_cast<RibbonComboBox*>(&element);
    if (edit && (!combo || combo->HasEditBox())) places.push_back({edit, host, origin});
    if (edit || dynamic_cast<RibbonButton*>(&element)) return;
    for (size_t i = 0; i < element.GetChildCount(); ++i) Collect(*element.GetChild(i), host, origin, places);
}

// Drops stale fields first, then places the shown ones. An edit that moved to another host loses
// its old field here, and PlaceField makes a new one under the new host from the edit's own text.
void RibbonEditFields::Sync(const std::vector<Place>& shown)
{
    for (auto it = m_fields.begin(); it != m_fields.end();) {
        const auto place = std::find_if(shown.begin(), shown.end(), [&](const Place& p) { return p.edit == it->first; });
        if (place == shown.end() || place->host != it->second->GetParent()) {
            wxTextCtrl* field = it->second;
            it = m_fields.erase(it);
            Retire(field);
        } else {
            ++it;
        }
    }
    for (const Place& place : shown) PlaceField(place);
}

void RibbonEditFields::Forget(const RibbonElement& element)
{
    auto it = m_fields.find(&element);
    if (it == m_fields.end()) return;
    // Out of the map first: hiding the field moves the focus, and its handler looks here.
    wxTextCtrl* field = it->second;
    m_fields.erase(it);
    Retire(field);
}

// ChangeValue sends no text event, so OnText does not run in answer to a change that came from the
// edit.
void RibbonEditFields::ShowText(const RibbonEdit& edit)
{
    if (wxTextCtrl* field = GetField(edit)) field->ChangeValue(edit.GetEditText());
}

// Compares the field's own flag, since IsEnabled would also be false whenever a parent window is
// disabled.
void RibbonEditFields::FollowEnabledStates()
{
    for (const auto& [element, field] : m_fields)
        if (field->IsThisEnabled() != element->IsEnabled()) field->Enable(element->IsEnabled());
}

wxTextCtrl* RibbonEditFields::GetField(const RibbonEdit& edit) const
{
    auto it = m_fields.find(&edit);
    return it == m_fields.end() ? nullptr : it->second;
}

// Measures with a hidden field that is created once, under the first host given, and then reused.
// The control adds its own borders to the text width; margin and inset count on both sides, so a
// field of 60 with margin 3 and inset 1 would need 68.
int RibbonEditFields::EditWidthFor(const RibbonEdit& edit, wxWindow* host, const std::wstring& text)
{
    if (!m_sample) {
        m_sample = new RibbonField(host, wxEmptyString, kFieldStyle);
        m_sample->Hide();
    }
    const int field = m_sample->GetSizeFromTextSize(m_sample->GetTextExtent(text).x).x;
    return field + 2 * (edit.GetMargins().width + kFieldInset);
}

wxTextCtrl* RibbonEditFields::MakeField(RibbonEdit& edit, wxWindow* host)
{
    // The edit's alignment value is the index, so its order must stay left, centre, right.
    static const long kAlign[] = {wxTE_LEFT, wxTE_CENTRE, wxTE_RIGHT};
    auto* field = new RibbonField(host, edit.GetEditText(), kFieldStyle | kAlign[static_cast<int>(edit.GetTextAlign())]);
    if (edit.IsSearchMode()) field->SetHint(edit.GetPrompt());
    field->Bind(wxEVT_TEXT_ENTER, &RibbonEditFields::OnEnter, this);
    field->Bind(wxEVT_TEXT, &RibbonEditFields::OnText, this);
    field->Bind(wxEVT_CHAR, &RibbonEditFields::OnChar, this);
    field->Bind(wxEVT_KEY_DOWN, &RibbonEditFields::OnKeyDown, this);
    field->Bind(wxEVT_TEXT_PASTE, &RibbonEditFields::OnPaste, this);
    field->Bind(wxEVT_SET_FOCUS, &RibbonEditFields::OnSetFocus, this);
    field->Bind(wxEVT_KILL_FOCUS, &RibbonEditFields::OnKillFocus, this);
    field->Bind(wxEVT_ENTER_WINDOW, &RibbonEditFields::OnPointerCrossing, this);
    field->Bind(wxEVT_LEAVE_WINDOW, &RibbonEditFields::OnPointerCrossing, this);
    // From here on EditFor can find the edit. The host owns the field as its child window; the map
    // only points to it.
    m_fields[&edit] = field;
    return field;
}

void RibbonEditFields::PlaceField(const Place& place)
{
    RibbonEdit& edit = *place.edit;
    wxTextCtrl* field = GetField(edit);
    if (!field) field = MakeField(edit, place.host);
    RibbonRect rect = edit.GetEditRect().Deflated(kFieldInset, kFieldInset);
    rect.right = edit.GetFieldRect().right;
    const wxRect area = WxRibbonCanvas::ToWx(rect);
    // The rectangle is in bar coordinates and the host may start elsewhere: with an origin y of
    // 90, an edit at y 100 sits at 10 in its host.
    field->SetSize(wxRect(area.GetPosition() - place.origin, area.GetSize()));
    field->Enable(edit.IsEnabled());
    Colour(*field, edit);
    // A field with the keyboard keeps what is being typed, even when a new layout places it again.
    // Equal text is not set again either, which leaves the insertion point alone.
    if (!field->HasFocus() && field->GetValue() != wxString(edit.GetEditText())) field->ChangeValue(edit.GetEditText());
}

void RibbonEditFields::Colour(wxTextCtrl& field, const RibbonEdit& edit)
{
    const RibbonVisualManager& vm = RibbonVisualManager::Default();
    fw::TextContrast::SetBackground(field, WxRibbonCanvas::ToWx(vm.GetRibbonEditBackgroundColor(edit)),
                                    WxRibbonCanvas::ToWx(vm.GetRibbonEditTextColor(edit)));
}

// A status bar's field covers its edit, so the pointer over the field is what makes the edit hot.
void RibbonEditFields::OnPointerCrossing(wxMouseEvent& event)
{
    event.Skip();
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    RibbonEdit* edit = EditFor(field);
    if (!edit || !edit->IsInStatusBar()) return;
    // The highlight is set before Colour asks for the edit's colours. The parent is then repainted
    // a little beyond the field, because PlaceField left that inset uncovered.
    edit->SetHighlighted(event.GetEventType() == wxEVT_ENTER_WINDOW);
    Colour(*field, *edit);
    field->GetParent()->RefreshRect(field->GetRect().Inflate(kFieldInset));
}

void RibbonEditFields::Retire(wxTextCtrl* field)
{
    // The field may be inside its own handler (Enter ran a command that removed the edit).
    field->Hide();
    wxTheApp->ScheduleForDestruction(field);
}

// Searches by value, as the map is keyed by edit. The downcast holds because MakeField enters only
// RibbonEdit keys. The result is null for a field already taken out of the map.
RibbonEdit* RibbonEditFields::EditFor(const wxObject* field) const
{
    for (const auto& [element, window] : m_fields)
        if (window == field) return static_cast<RibbonEdit*>(const_cast<RibbonElement*>(element));
    return nullptr;
}

void RibbonEditFields::OnEnter(wxCommandEvent& event)
{
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    // The commit can run a command that removes the edit, so nothing touches the edit or the field
    // after it.
    if (RibbonEdit* edit = EditFor(field)) edit->OnCommit(field->GetValue().ToStdWstring());
}

void RibbonEditFields::OnText(wxCommandEvent& event)
{
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    RibbonEdit* edit = EditFor(field);
    // A search box is read as it is typed in: its find buttons act on what it shows, Enter or not.
    if (edit && edit->IsSearchMode()) edit->SetEditText(field->GetValue().ToStdWstring(), true);
    auto* combo = dynamic_cast<RibbonComboBox*>(edit);
    // Completes only with the insertion point at the end, so typing in the middle of a text is
    // left alone.
    if (!combo || !combo->IsAutoComplete() || field->GetInsertionPoint() != field->GetLastPosition()) return;
    const wxString typed = field->GetValue();
    const int index = combo->FindCompletion(typed.ToStdWstring());
    if (index < 0) return;
    const wxString completed = combo->GetItem(index)->text;
    if (completed.length() <= typed.length()) return;
    field->ChangeValue(completed);
    // Selects just the added tail: "Ar" completed to "Arial" selects positions 2 to 5, and the
    // next key typed replaces it.
    field->SetSelection(static_cast<long>(typed.length()), static_cast<long>(completed.length()));
}

void RibbonEditFields::OnChar(wxKeyEvent& event)
{
    RibbonEdit* edit = EditFor(event.GetEventObject());
    const wxChar c = event.GetUnicodeKey();
    // Control characters (backspace, arrows, tab) always pass.
    if (edit && c >= 32 && !edit->FilterChar(static_cast<wchar_t>(c))) return;
    event.Skip();
}

void RibbonEditFields::OnKeyDown(wxKeyEvent& event)
{
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    RibbonEdit* edit = EditFor(field);
    // Up and Down step a box with arrows as its arrows do, from what was typed.
    const int code = event.GetKeyCode();
    if (edit && edit->HasSpinButtons() && (code == WXK_UP || code == WXK_DOWN) && !event.HasAnyModifiers()) {
        // The typed text goes in first: if the edit held 10 and the field shows 12, Up steps from
        // 12.
        edit->SetEditText(field->GetValue().ToStdWstring(), true);
        edit->OnSpin(code == WXK_UP ? 1 : -1);
        field->ChangeValue(edit->GetEditText());
        field->SetInsertionPointEnd();
        return;
    }
    // Tab tries the neighbouring field, backwards with Shift. Without one, Leave gets the key, and
    // what Leave turns down goes to the control.
    wxTextCtrl* next = event.GetKeyCode() == WXK_TAB && !event.ControlDown() && !event.AltDown()
                           ? NeighbourOf(*field, !event.ShiftDown())
                           : nullptr;
    if (next)
        Enter(*next);
    else if (!Leave(*field, event))
        event.Skip();
}

// Returns false when no leave callback is set or the key is neither plain Escape nor Tab;
// OnKeyDown then lets the control have it.
bool RibbonEditFields::Leave(wxTextCtrl& field, const wxKeyEvent& event)
{
    const int code = event.GetKeyCode();
    const bool escape = code == WXK_ESCAPE && !event.HasAnyModifiers();
    const bool tab = code == WXK_TAB && !event.ControlDown() && !event.AltDown();
    if (!m_leave || (!escape && !tab)) return false;
    // Escape drops what was typed and not entered; a search box has taken its text as typed.
    if (RibbonEdit* edit = EditFor(&field); escape && edit) field.ChangeValue(edit->GetEditText());
    m_leave();
    return true;
}

bool RibbonEditFields::FocusEndField(bool first)
{
    wxTextCtrl* end = nullptr;
    // Comparing with first serves both ends: true keeps the earlier field of each pair, false the
    // later one.
    for (const auto& [element, field] : m_fields)
        if (TakesKeys(*field) && (!end || Before(field, end) == first)) end = field;
    if (!end) return false;
    Enter(*end);
    return true;
}

// Orders by x and then by y, so fields run down one column before the next: (10, 40) comes before
// (50, 5). Positions are relative to the parent, which is why NeighbourOf compares siblings only.
bool RibbonEditFields::Before(const wxTextCtrl* a, const wxTextCtrl* b)
{
    const wxPoint pa = a->GetPosition(), pb = b->GetPosition();
    return pa.x != pb.x ? pa.x < pb.x : pa.y < pb.y;
}

void RibbonEditFields::Enter(wxTextCtrl& field)
{
    field.SetFocus();
    field.SelectAll();
}

// Picks the nearest field beyond this one in the Before order. With fields at x 10, 60 and 120,
// forward from 10 gives 60, and forward from 120 gives null.
wxTextCtrl* RibbonEditFields::NeighbourOf(const wxTextCtrl& field, bool forward) const
{
    wxTextCtrl* best = nullptr;
    for (const auto& [element, other] : m_fields) {
        if (other == &field || other->GetParent() != field.GetParent() || !TakesKeys(*other)) continue;
        const bool beyond = forward ? Before(&field, other) : Before(other, &field);
        if (beyond && (!best || (forward ? Before(other, best) : Before(best, other)))) best = other;
    }
    return best;
}

// Not skipping the event cancels the paste. If the clipboard cannot be opened or holds no text,
// the control handles the paste itself.
void RibbonEditFields::OnPaste(wxClipboardTextEvent& event)
{
    RibbonEdit* edit = EditFor(event.GetEventObject());
    wxTextDataObject data;
    if (edit && wxTheClipboard->Open()) {
        const bool has = wxTheClipboard->GetData(data);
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

void RibbonEditFields::OnKillFocus(wxFocusEvent& event)
{
    auto* field = static_cast<wxTextCtrl*>(event.GetEventObject());
    // A selection shown in a field without the keyboard would look as if the keys still went there.
    field->SelectNone();
    // A field being retired has already left the map, so hiding it commits nothing to its edit.
    if (RibbonEdit* edit = EditFor(field)) {
        edit->SetFocused(false);
        edit->OnEditKillFocus(field->GetValue().ToStdWstring());
        edit->Redraw();
    }
    // The native control needs the focus event too, for its caret among other things.
    event.Skip();
}

}  // namespace vx::ribbon
