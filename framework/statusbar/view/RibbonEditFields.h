#pragma once

#include <map>
#include <vector>

#include <wx/textctrl.h>

#include "RibbonEdit.h"

namespace vx::ribbon {

// Native text fields over the ribbon edits that a window shows: made when an edit appears,
// placed over its field on every layout, retired when it goes. Typing, pasting, Enter and focus
// changes reach the edit; the edit's own text changes reach the field.
class RibbonEditFields {
public:
    explicit RibbonEditFields(wxWindow& host) : host_(host) {}

    // The edits shown now; fields of edits not among them go.
    void Sync(const std::vector<RibbonEdit*>& shown);
    // The element is going: its field goes at once.
    void Forget(const RibbonElement& element);
    void ShowText(const RibbonEdit& edit);
    wxTextCtrl* GetField(const RibbonEdit& edit) const;
    // The edits with their children (buttons groups hold edits too) that have a place.
    static void Collect(RibbonElement& element, std::vector<RibbonEdit*>& edits);

private:
    wxTextCtrl* MakeField(RibbonEdit& edit);
    void Place(RibbonEdit& edit, wxTextCtrl& field);
    static void Retire(wxTextCtrl* field);
    RibbonEdit* EditFor(const wxObject* field) const;
    void OnEnter(wxCommandEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    wxWindow& host_;
    // Keyed as elements: an element going tells its base part, no longer an edit.
    std::map<const RibbonElement*, wxTextCtrl*> fields_;
};

}  // namespace vx::ribbon
