// A message in a label, shown as it stands (no "&" is read as a mnemonic: messages carry outside
// text, addresses, paths, file names) in lines no wider than a width. Lines break at spaces; a
// run without spaces too long for a line, an address or a path, breaks after the last separator
// ("/", "&", "?", "=" ...) that the line takes, and only where it has none where the line is full. A byte
// of a file name that is not UTF-8 shows as U+FFFD.
#pragma once

#include <wx/stattext.h>

namespace vx::fw {

class WrappedLabel {
public:
    static void Show(wxStaticText& label, const wxString& text, int width);
    // Shown so, and selectable: the keyboard reaches it (all of it selected) and the selection is
    // copied as the message has it, the lines joined again where they were broken.
    static void ShowSelectable(wxStaticText& label, const wxString& text, int width);
    // The lines `window`'s font gives, joined by "\n".
    static wxString Wrap(const wxString& text, int width, const wxWindow& window);
};

}  // namespace vx::fw
