#pragma once

#include <map>
#include <vector>

#include <wx/textctrl.h>

#include "ribbon/model/RibbonEdit.h"

namespace vx::ribbon {

// Native text fields over the ribbon edits that a window shows: made when an edit appears,
// placed over its field on every layout, retired when it goes. Typing, pasting, Enter and focus
// changes reach the edit; the edit's own text changes reach the field.
class RibbonEditFields {
public:
    // Where a field goes: its parent window and that window's origin in the edit's coordinates.
    struct Place {
        RibbonEdit* edit;
        wxWindow* host;
        wxPoint origin;
    };

    // The edits shown now; fields of edits not among them, or on another parent, go.
    void Sync(const std::vector<Place>& shown);
    // The element is going: its field goes at once.
    void Forget(const RibbonElement& element);
    void ShowText(const RibbonEdit& edit);
    // Each field takes its edit's enabled state, which the command states may have changed.
    void FollowEnabledStates();
    wxTextCtrl* GetField(const RibbonEdit& edit) const;
    // The width the edit needs for its field on the host to show the text whole.
    int EditWidthFor(const RibbonEdit& edit, wxWindow* host, const std::wstring& text);
    // The edits that have a place among the element and its children; a button's sub-items
    // live in menus and have none.
    static void Collect(RibbonElement& element, wxWindow* host, wxPoint origin, std::vector<Place>& places);

private:
    // Fields stand this far inside their edit's margins.
    static constexpr int kFieldInset = 2;
    static constexpr long kFieldStyle = wxTE_PROCESS_ENTER | wxBORDER_NONE;

    wxTextCtrl* MakeField(RibbonEdit& edit, wxWindow* host);
    void PlaceField(const Place& place);
    static void Retire(wxTextCtrl* field);
    // The field in its edit's colours for its state.
    static void Colour(wxTextCtrl& field, const RibbonEdit& edit);
    void OnPointerCrossing(wxMouseEvent& event);
    RibbonEdit* EditFor(const wxObject* field) const;
    void OnEnter(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    // Tab and Shift+Tab go on to the next field of the same window, left to right.
    void OnKeyDown(wxKeyEvent& event);
    wxTextCtrl* NeighbourOf(const wxTextCtrl& field, bool forward) const;
    void OnPaste(wxClipboardTextEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    // Keyed as elements: an element going tells its base part, no longer an edit.
    std::map<const RibbonElement*, wxTextCtrl*> m_fields;
    // A hidden field of the same kind that measures text before an edit has a field.
    wxTextCtrl* m_sample = nullptr;
};

}  // namespace vx::ribbon
