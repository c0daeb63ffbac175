// Keeps the keyboard with the dialog shown over a window while a document comes to the front in
// that window. The toolkit gives the document's tab row and view the focus, and to do so brings
// a window that is not active forward: a document opening behind the learning centre (brought
// back after a crash, handed over by a later start) took the keys from the window on top, and
// Escape and Enter went to the main window. Made before the document comes, it hands the keys
// back to the dialog that had them once it goes.
#pragma once

#include <vector>

#include <wx/dialog.h>
#include <wx/weakref.h>

namespace vx::fw {

class KeysStayOnTop {
public:
    explicit KeysStayOnTop(wxWindow& inside);
    ~KeysStayOnTop();
    KeysStayOnTop(const KeysStayOnTop&) = delete;
    KeysStayOnTop& operator=(const KeysStayOnTop&) = delete;

    // The modeless dialogs shown over the window whose parent it is, the last made last.
    static std::vector<wxDialog*> ModelessOver(const wxWindow& owner);

private:
    wxWeakRef<wxDialog> m_onTop;
};

}  // namespace vx::fw
