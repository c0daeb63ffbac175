#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <wx/containr.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "BackstageButtonColumn.h"
#include "BackstageForm.h"
#include "model/ClassFactory.h"

namespace vx::backstage {

// The full-window view behind the File button: a column of commands and pages on the left, the
// chosen page beside it. It covers its host's client area while open and hides the host's
// other children. Pages are forms made by class name on first use and kept; a command closes
// the view, then reaches the host as a menu command. The keyboard focus goes to the column when
// the view opens; Tab moves on between the column and the page's controls. The back button and
// Escape close it, and the keyboard focus goes back where it was before the view opened.
class BackstageView : public wxNavigationEnabled<wxWindow> {
public:
    BackstageView(wxWindow* host, const fw::ClassFactory<BackstageForm>& forms);

    // Keys: the item's key tip.
    void AddCommand(int id, const std::wstring& text, const wxBitmap& icon = wxBitmap(), const std::wstring& keys = {});
    void AddPage(int id, const std::wstring& text, const std::string& formClass, const wxBitmap& icon = wxBitmap(),
                 const std::wstring& keys = {});
    void AddSeparator();

    // Opens on the page (the first enabled page when the id names none or a greyed one, only the
    // column when there is no page), with the column's key tips shown when asked; false when the page cannot be shown.
    bool Open(int pageId = -1, bool keyTips = false);
    // False when the view was not open.
    bool CloseView();
    bool IsOpen() const { return m_open; }
    bool ShowPage(int id);
    int GetActivePage() const { return m_activePage; }
    // Null until the page has been shown once.
    BackstageForm* GetForm(int id) const;
    BackstageButtonColumn* GetColumn() const { return m_column; }
    wxRect GetPageArea() const;
    void SetCloseHandler(std::function<void()> handler) { m_closeHandler = std::move(handler); }

private:
    const BackstageItem* FindItem(int id) const;
    BackstageForm* MakeForm(const BackstageItem& item);
    void Choose(int index);
    void FitHost();
    // The source is a window of the view, not of a dialog it opened.
    bool HasInside(const wxObject* source) const;
    void OnCharHook(wxKeyEvent& event);
    void OnHostSize(wxSizeEvent& event);

    wxWindow* m_host;
    const fw::ClassFactory<BackstageForm>& m_forms;
    BackstageButtonColumn* m_column = nullptr;
    std::map<int, BackstageForm*> m_made;
    std::vector<wxWeakRef<wxWindow>> m_hiddenSiblings;
    wxWeakRef<wxWindow> m_focusBefore;
    std::function<void()> m_closeHandler;
    int m_activePage = -1;
    bool m_open = false;
};

}  // namespace vx::backstage
