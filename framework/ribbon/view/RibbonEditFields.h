#pragma once

#include <functional>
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
    // Where the keyboard goes out of the fields: Escape in any field (its typing dropped, a search
    // box's kept), Tab from the last field and Shift+Tab from the first. Without a way out those
    // keys do as the toolkit does.
    void SetLeaveHandler(std::function<void()> leave) { m_leave = std::move(leave); }
    // Gives the keyboard to the first or the last field that can take it, its text selected;
    // false when none can.
    bool FocusEndField(bool first);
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
    // Escape, or Tab past the end: true when the fields have a way out and took it.
    bool Leave(wxTextCtrl& field, const wxKeyEvent& event);
    wxTextCtrl* NeighbourOf(const wxTextCtrl& field, bool forward) const;
    static bool TakesKeys(const wxTextCtrl& field) { return field.IsShown() && field.IsEnabled(); }
    // Fields in the order the keyboard walks them: left to right, then top to bottom.
    static bool Before(const wxTextCtrl* a, const wxTextCtrl* b);
    static void Enter(wxTextCtrl& field);
    void OnPaste(wxClipboardTextEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    // Keyed as elements: an element going tells its base part, no longer an edit.
    std::map<const RibbonElement*, wxTextCtrl*> m_fields;
    // A hidden field of the same kind that measures text before an edit has a field.
    wxTextCtrl* m_sample = nullptr;
    std::function<void()> m_leave;
};

}  // namespace vx::ribbon
