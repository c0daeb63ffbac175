// The modal Preferences dialog: a tree of entries on the left and one page at a time on the
// right. A page is made the first time its entry is chosen and then kept, hidden and shown
// again, until the dialog goes. Apply and OK walk the pages that exist in the fixed apply
// order (PrefApplyWalk); a page that refuses is shown and the dialog stays open. The dialog
// holds the values several pages share (PrefSharedValues).
#pragma once

#include <map>
#include <vector>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/treectrl.h>

#include "GUI/CQzDialog.h"
#include "PrefSharedValues.h"

class CQzDialogHeader;
class PrefApplicable;
class PrefPage;
struct PrefPageEntry;

class CVxPrefDlg : public CQzDialog {
public:
    static constexpr int kTreeId = 1041;
    static constexpr int kApplyId = 1398;
    static constexpr int kNoPage = -1;
    static constexpr int kComparePage = 37;

    explicit CVxPrefDlg(wxWindow* parent);

    // Opens the dialog at this page; numbers above the highest page are ignored.
    void SetStartPage(unsigned page);
    // Runs the dialog modally over the main window, at the start page when one is given.
    static void RunModal(int startPage = kNoPage);

    int GetCurrentPage() const { return m_currentPage; }
    // The page that shows this entry; null until the entry was first chosen.
    PrefPage* GetPage(int page) const;
    // Chooses the entry of a page in the tree; false when the tree has none or the shown page
    // keeps its entry.
    bool SelectPage(int page);
    bool IsApplyEnabled() const { return m_apply->IsEnabled(); }
    PrefSharedValues& Shared() { return m_shared; }
    // The Apply button's work; false when a page refused (it is then shown).
    bool Apply();

    void OnOK() override;

protected:
    void OnInitDialog() override;
    void OnDialogShown() override;

private:
    void LayOut();
    void ReadSharedValues();
    void AttachHeader();
    void BuildTree();
    void SortTree(const wxTreeItemId& parent);
    std::vector<wxTreeItemId> ItemsInOrder() const;
    void CollectItems(const wxTreeItemId& parent, std::vector<wxTreeItemId>& items) const;
    int PageOf(const wxTreeItemId& item) const;
    PrefPage* CurrentPageObject() const { return GetPage(m_currentPage); }
    void ShowSelectedPage();
    // Grows the dialog, as far as the screen allows, until the shown page needs no scrolling.
    void ShowWholePage();
    void LeaveRoomAcross(const PrefPage& page);
    PrefPage* MakePage(const PrefPageEntry& entry, const wxString& label);
    std::vector<PrefApplicable*> PagesInApplyOrder() const;
    void ShowRefusingPage(const PrefApplicable* refused);
    void OnSelChanging(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void SelectNeighbour(bool forward);

    wxTreeCtrl* m_tree;
    wxScrolledWindow* m_pageArea;
    // The pages' parent, the area's one child: scrolling the area moves its own children only, and a
    // hidden child of it draws toolkit criticals at every scroll.
    wxPanel* m_pageHolder;
    wxButton* m_apply;
    CQzDialogHeader* m_header = nullptr;
    // The page objects by their class's apply step, which is also the Apply order.
    std::map<int, PrefPage*> m_pages;
    PrefPage* m_shownPage = nullptr;
    int m_currentPage = kNoPage;
    PrefSharedValues m_shared;
};
