#pragma once

#include <utility>
#include <vector>

#include <wx/panel.h>
#include <wx/weakref.h>

namespace vx::backstage {

// A page of the backstage view. Forms are made by class name with a default constructor, then
// created as a window in the view, on the view's face. A form may show windows that belong
// elsewhere: borrowed windows lie on the form's face while shown and go back to their own
// parent, hidden, when the form goes.
class BackstageForm : public wxPanel {
public:
    BackstageForm() = default;
    ~BackstageForm() override;

    bool CreateForm(wxWindow* parent);
    // Hooks: after creation, and each time the page is shown (never on hiding).
    virtual void OnInitForm() {}
    virtual void OnFormShown() {}

    // Moves the window into the form at the place and shows it; the one shown before is hidden.
    void ShowBorrowed(wxWindow* window, const wxRect& place);
    wxWindow* GetShownBorrowed() const { return m_shown; }
    void ReturnBorrowed();

private:
    bool IsBorrowed(const wxWindow* window) const;

    // Each borrowed window with the parent it goes back to.
    std::vector<std::pair<wxWeakRef<wxWindow>, wxWeakRef<wxWindow>>> m_borrowed;
    wxWeakRef<wxWindow> m_shown;
};

}  // namespace vx::backstage
