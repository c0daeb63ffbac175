// The access keys of a window's buttons and check boxes, so that each answers Alt and a key of
// its own, whoever wrote its text: a label that marks a key ("&") keeps it unless a control before
// it took that key; the others get the first free letter or digit of their text, a word's first
// before the rest. A text with nothing free is left without a key.
#pragma once

#include <vector>

#include <wx/control.h>
#include <wx/string.h>

namespace vx::fw {

class AccessKeys {
public:
    // The labels, in the order given, with the keys they get; "&" marks a key, "&&" stands for "&".
    static std::vector<wxString> For(const std::vector<wxString>& labels);
    // Gives the controls, in their order, the labels For makes of theirs.
    static void Give(const std::vector<wxControl*>& controls);
};

}  // namespace vx::fw
