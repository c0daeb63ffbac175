/*
 * Chooses access keys for a group of labels in two passes over one shared set of taken keys. The
 * first pass reserves the keys that labels already mark, and the second gives the remaining labels
 * a free key from their own text. Keys are compared in lower case, and Give applies the result to
 * real controls.
 */
#include "ui/AccessKeys.h"

#include <set>

#include <wx/wxcrt.h>

namespace vx::fw {

namespace {

// The key a label marks, in lower case; 0 for none.
wxUniChar MarkedKey(const wxString& label)
{
    wxString text;
    // The index refers to the text with its markers stripped, so the character must be read from
    // that text and not from the label.
    const int at = wxControl::FindAccelIndex(label, &text);
    return at == wxNOT_FOUND ? wxUniChar(0) : wxUniChar(wxTolower(text[static_cast<size_t>(at)]));
}

wxString Escaped(const wxString& text)
{
    wxString escaped(text);
    escaped.Replace("&", "&&");
    return escaped;
}

// The places of the text's letters and digits: the first of each word, then the others.
std::vector<size_t> Candidates(const wxString& text)
{
    std::vector<size_t> firsts, others;
    for (size_t i = 0; i < text.length(); ++i) {
        if (!wxIsalnum(text[i])) continue;
        (i == 0 || !wxIsalnum(text[i - 1]) ? firsts : others).push_back(i);
    }
    firsts.insert(firsts.end(), others.begin(), others.end());
    return firsts;
}

}  // namespace

// Marked keys are reserved before any are handed out, so a later marked label wins over an earlier
// unmarked one: "Open", "&Options" becomes "O&pen", "&Options".
std::vector<wxString> AccessKeys::For(const std::vector<wxString>& labels)
{
    std::set<wxUniChar> taken;
    std::vector<bool> keeps(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const wxUniChar key = MarkedKey(labels[i]);
        // The insert runs only for a label that marks a key, and fails when an earlier label holds
        // the same one.
        keeps[i] = key != 0 && taken.insert(key).second;
    }
    std::vector<wxString> keyed(labels);
    for (size_t i = 0; i < labels.size(); ++i) {
        if (keeps[i]) continue;
        const wxString text = wxControl::RemoveMnemonics(labels[i]);
        keyed[i] = Escaped(text);
        for (const size_t at : Candidates(text))
            if (taken.insert(wxUniChar(wxTolower(text[at]))).second) {
                // The halves are escaped separately: the position counts plain characters, and
                // escaping afterwards would double the new marker.
                keyed[i] = Escaped(text.Left(at)) + "&" + Escaped(text.Mid(at));
                break;
            }
    }
    return keyed;
}

void AccessKeys::Give(const std::vector<wxControl*>& controls)
{
    std::vector<wxString> labels;
    for (const wxControl* control : controls) labels.push_back(control->GetLabel());
    const std::vector<wxString> keyed = For(labels);
    // Labels that stay the same are not set again, which spares those controls needless updates.
    for (size_t i = 0; i < controls.size(); ++i)
        if (keyed[i] != labels[i]) controls[i]->SetLabel(keyed[i]);
}

}  // namespace vx::fw
