#pragma once

#include <functional>
#include <vector>

#include <wx/window.h>

#include "BackstageItem.h"

namespace vx::backstage {

// The backstage view's left column: a back button on top, then commands, pages and separators;
// the page shown is marked. With the keyboard focus, Up and Down move a frame over the back
// button and the enabled items, Enter or Space chooses the framed one and Tab leaves for the
// page; while key tips are shown, an item's keys choose it.
class BackstageButtonColumn : public wxWindow {
public:
    static constexpr int kWidth = 160;
    static constexpr int kBackHeight = 44;
    static constexpr int kItemHeight = 36;
    static constexpr int kSeparatorHeight = 9;
    static constexpr int kBack = -2;

    explicit BackstageButtonColumn(wxWindow* parent);

    void AddItem(const BackstageItem& item);
    const std::vector<BackstageItem>& Items() const { return m_items; }
    void SetSelected(int id);
    // Item index under the point, kBack for the back button, -1 for nothing.
    int HitTest(const wxPoint& point) const;
    wxRect GetItemRect(size_t index) const;
    void SetChooseHandler(std::function<void(int index)> handler) { m_choose = std::move(handler); }
    // Asked for each command while painting and before a choice runs it; a command it refuses is
    // drawn greyed and is not chosen. Pages are not asked.
    void SetEnabledQuery(std::function<bool(int id)> query) { m_enabled = std::move(query); }
    // The same for pages: a page that has nothing to show (no document) is greyed and not chosen.
    void SetPageQuery(std::function<bool(int id)> query) { m_pageEnabled = std::move(query); }
    bool IsItemEnabled(const BackstageItem& item) const;
    // The item the keyboard is on: an index, or kBack.
    int GetCurrent() const { return m_current; }
    void ShowKeyTips(bool show);
    bool AreKeyTipsShown() const { return m_keyTips; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void MoveCurrent(int step);
    bool ChooseByKeys(wchar_t key);
    void DrawKeyTips(wxDC& dc);
    // A command's state changes without telling the column (a document becomes modified): the
    // column is drawn again once a state differs from the one drawn.
    void OnIdle(wxIdleEvent& event);

    std::vector<BackstageItem> m_items;
    std::function<void(int index)> m_choose;
    std::function<bool(int id)> m_enabled;
    std::function<bool(int id)> m_pageEnabled;
    std::vector<bool> m_drawnEnabled;
    int m_selected = -1;
    int m_hot = -1;
    int m_current = kBack;
    bool m_keyTips = false;
};

}  // namespace vx::backstage
