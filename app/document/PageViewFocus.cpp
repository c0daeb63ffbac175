/*
 * Applies edit commands to the focused text control or combo box, if it is on screen. EditFocused
 * and InTextField share one lookup, so they agree on what counts as a text field; InPageView
 * climbs the focused window's parents instead.
 */
#include "PageViewFocus.h"

#include <wx/combobox.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "CVxAVPageView.h"
#include "CVxAVPageViewCommands.h"
#include "ProgramCommandIds.h"

namespace {

wxTextEntry* FocusedTextEntry()
{
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || !focus->IsShownOnScreen()) return nullptr;
    if (auto* text = dynamic_cast<wxTextCtrl*>(focus)) return text;
    if (auto* combo = dynamic_cast<wxComboBox*>(focus)) return combo;
    return nullptr;
}

}  // namespace

bool PageViewFocus::InTextField()
{
    return FocusedTextEntry() != nullptr;
}

bool PageViewFocus::InPageView()
{
    for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent())
        if (dynamic_cast<CVxAVPageView*>(w)) return true;
    return false;
}

bool PageViewFocus::EditFocused(int id)
{
    wxTextEntry* entry = FocusedTextEntry();
    if (!entry) return false;
    namespace Commands = ProgramCommandIds;
    switch (id) {
    case Commands::kCopy: entry->Copy(); break;
    case Commands::kCut: entry->Cut(); break;
    case Commands::kPaste: entry->Paste(); break;
    case Commands::kSelectAll: entry->SelectAll(); break;
    case Commands::kDeleteSelection: {
        long from = 0, to = 0;
        entry->GetSelection(&from, &to);
        // Without a selection both ends are the caret, so the character after it goes: 5 and 5
        // remove 5 to 6.
        entry->Remove(from, to > from ? to : from + 1);
        break;
    }
    // Other ids change nothing but still return true, since the result only reports the focus.
    default: break;
    }
    return true;
}
