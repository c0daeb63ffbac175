// The tabbed document area: document frames in tab groups laid side by side (vertical groups)
// or one above the other (horizontal groups). A frame moves between groups; a group that
// loses its last frame goes away. Without documents the area shows the theme's empty background.
#pragma once

#include <functional>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/panel.h>

namespace vx::fw {

class DocumentFrame;
class GroupDivider;

class DocumentGroupArea : public wxPanel {
public:
    using ActivationHandler = std::function<void(DocumentFrame* previous, DocumentFrame* current)>;
    using FrameHandler = std::function<void(DocumentFrame* frame)>;
    using TabMenuHandler = std::function<void(DocumentFrame* frame, const wxPoint& screenPoint)>;

    explicit DocumentGroupArea(wxWindow* parent);

    void AddFrame(DocumentFrame* frame, bool activate = true);
    // Takes the frame out of its group and destroys it; the keyboard focus, when it was in the
    // area, moves to the view that becomes active (or to the empty area).
    void RemoveFrame(DocumentFrame* frame);
    void Activate(DocumentFrame* frame);
    // The tab's text, and its tooltip naming where the document lies: documents of one name from
    // two folders are told apart.
    void SetTabTitle(DocumentFrame* frame, const wxString& title, const wxString& place);
    // The groups' tab rows and the borders around their pages; full screen shows the documents
    // without them.
    void ShowTabs(bool show);

    DocumentFrame* ActiveFrame() const { return m_active; }
    std::vector<DocumentFrame*> Frames() const;
    int GroupCount() const { return static_cast<int>(m_groups.size()); }
    int GroupOf(const DocumentFrame* frame) const;
    // Shown instead of the groups while no document is open; it takes the focus then.
    wxWindow* EmptyArea() const { return m_emptyArea; }
    std::vector<DocumentFrame*> FramesIn(int group) const;
    // wxHORIZONTAL when the groups stand side by side.
    int Arrangement() const { return m_arrangement; }

    // The active frame leaves a group of two or more frames for a new group after it; refused
    // when the other arrangement is already in use.
    bool NewVerticalGroup() { return NewGroup(wxHORIZONTAL); }
    bool NewHorizontalGroup() { return NewGroup(wxVERTICAL); }
    bool MoveToNextGroup() { return MoveActiveBy(1); }
    bool MoveToPreviousGroup() { return MoveActiveBy(-1); }
    bool MoveToGroup(DocumentFrame* frame, int group);
    void CollectAll();
    // Brings the document `step` tabs after the active one to the front (before it for a negative
    // step), in the order the tabs show, group after group, wrapping around; the keyboard goes
    // with it. False without another document.
    bool ActivateByTabs(int step);

    void SetActivationHandler(ActivationHandler handler) { m_onActivate = std::move(handler); }
    // Called when a tab's close button is pressed; the frame stays until the handler removes it.
    void SetCloseRequestHandler(FrameHandler handler) { m_onCloseRequest = std::move(handler); }
    void SetTabMenuHandler(TabMenuHandler handler) { m_onTabMenu = std::move(handler); }
    // Called after a tab was dragged out of its tab row and let go over the documents.
    void SetTabDropHandler(TabMenuHandler handler) { m_onTabDrop = std::move(handler); }
    // The keyboard to the active document's view, else to the empty area.
    void FocusActive();

private:
    wxAuiNotebook* AddGroup(int position);
    static void ShowPageBorders(wxAuiNotebook* group, bool show);
    // The groups on either side of the divider share their room as its leading edge at `edge` splits it.
    void MoveDivider(GroupDivider& divider, int edge);
    size_t SizerIndexOf(const wxWindow& window) const;
    wxAuiNotebook* GroupNotebook(const DocumentFrame* frame) const;
    // The frames as their tabs show, group after group: a tab dragged along its row changes
    // the order shown, not the order of the group's pages.
    std::vector<DocumentFrame*> FramesInTabOrder() const;
    // Into the group, with its tab's text and tooltip.
    void Place(DocumentFrame* frame, wxAuiNotebook* group);
    void ForgetTabToolTips(wxAuiNotebook* group);
    static std::vector<wxAuiTabCtrl*> TabRows(wxAuiNotebook* group);
    void DropEmptyGroups();
    bool NewGroup(int arrangement);
    bool MoveActiveBy(int step);
    void SetActive(DocumentFrame* frame);
    bool HoldsFocus() const;
    void ShowEmptyArea(bool show);
    void OnPaintEmptyArea(wxPaintEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    void OnTabRightUp(wxAuiNotebookEvent& event);
    void OnTabMiddleUp(wxAuiNotebookEvent& event);
    void OnTabDragDone(wxAuiNotebookEvent& event);
    void OnChildFocus(wxChildFocusEvent& event);
    // The group's tab row hears the left button here before it does itself.
    void WatchTabRow(wxAuiNotebook* group);
    void OnTabRowLeftDown(wxMouseEvent& event);
    void OnTabRowLeftUp(wxMouseEvent& event);
    // The frame whose close button lies at the point of the tab row; null for none.
    static DocumentFrame* CloseButtonFrame(wxAuiTabCtrl& row, const wxPoint& point);
    void RequestClose(DocumentFrame* frame);

    std::vector<wxAuiNotebook*> m_groups;
    wxWindow* m_emptyArea;
    int m_arrangement = wxHORIZONTAL;
    bool m_tabsShown = true;
    DocumentFrame* m_active = nullptr;
    ActivationHandler m_onActivate;
    FrameHandler m_onCloseRequest;
    TabMenuHandler m_onTabMenu;
    TabMenuHandler m_onTabDrop;
    // The row and frame whose close button the left button went down on.
    wxAuiTabCtrl* m_closeRow = nullptr;
    DocumentFrame* m_closePressed = nullptr;
};

}  // namespace vx::fw
