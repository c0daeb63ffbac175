// A line of text shown in the room its layout gives it, an ellipsis standing for what does not
// fit: it asks for the room of a few characters only and keeps its size when its text changes,
// so a long text never widens its window nor runs under the controls beside it.
#pragma once

#include <wx/stattext.h>

namespace vx::fw {

class ElidedText {
public:
    // `text` was made with one of the wxST_ELLIPSIZE_ styles.
    static void KeepNarrow(wxStaticText& text);
};

}  // namespace vx::fw
