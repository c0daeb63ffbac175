// A backstage page that lists the pages attached to its File button (plug-ins may add theirs) on
// the left and shows the chosen page's window beside them. Page windows are borrowed while the
// host shows them; a page without a window runs its procedure instead. The Open, Save As and
// Share pages are hosts that differ in their button and in the page chosen when they show.
#pragma once

#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "backstage/view/BackstageForm.h"

struct CVxAVBackstagePage;
class wxStaticText;

namespace vx::backstage {
class BackstageListBox;
}

class CVxAVBackstagePageHost : public vx::backstage::BackstageForm {
public:
    // The data word procedure of a page without a window.
    using PageProc = void (*)(void* clientData);

    void OnInitForm() override;
    void OnFormShown() override;
    void ShowPageAt(int index);
    vx::backstage::BackstageListBox* GetNavigation() const { return m_navigation; }
    // The area page windows are shown in.
    wxRect GetPlaceholder() const;

protected:
    virtual const char* ButtonName() const = 0;
    virtual const wchar_t* Title() const = 0;
    // The page chosen each time the host shows.
    virtual bool IsDefaultPage(const wxWindow* window) const = 0;
    virtual void AfterShown() {}
    // The cell every page's picture is shown in, from its top-left corner: what lies beyond is
    // cut, what it leaves is clear.
    virtual wxSize ImageCell() const { return {32, 32}; }

private:
    std::vector<CVxAVBackstagePage*> Pages() const;
    void FillNavigation(const std::vector<CVxAVBackstagePage*>& pages);
    wxImage InCell(wxImage picture) const;
    void OnSize(wxSizeEvent& event);
    // A line between the list and the page area.
    void OnPaint(wxPaintEvent& event);

    wxStaticText* m_title = nullptr;
    vx::backstage::BackstageListBox* m_navigation = nullptr;
};
