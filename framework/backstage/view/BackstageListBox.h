#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/vlbox.h>

#include "BackstageListItem.h"

namespace vx::backstage {

// The owner-drawn list of the backstage pages: an icon and one line, or a name over its path
// (folders joined by " » "), with a pin at the right end when pins are on. A click, Enter, and
// with follow-selection on every key that moves the selection, choose the selected row; caption
// rows are skipped by the keys and never chosen. The row under the mouse, and the selected row
// while the list has the focus, are drawn highlighted in the visual manager's list colours.
class BackstageListBox : public wxVListBox {
public:
    static constexpr int kPinWidth = 26;

    BackstageListBox(wxWindow* parent, wxWindowID id = wxID_ANY, int rowHeight = 45);

    void SetItems(std::vector<BackstageListItem> items);
    const std::vector<BackstageListItem>& Items() const { return m_items; }
    void EnablePins(bool enable) { m_pins = enable; }
    void SetFollowSelection(bool follow) { m_follow = follow; }
    // The look of a page-navigation list: icons set further in, the fill reaching 2 pixels right.
    void SetNavigationLook(bool on) { m_navigationLook = on; }
    int GetHotRow() const { return m_hot; }
    void SetChooseHandler(std::function<void(int row)> handler) { m_choose = std::move(handler); }
    void SetPinHandler(std::function<void(int row)> handler) { m_pin = std::move(handler); }
    // Chooses the row as a click on it does.
    void ChooseRow(int row);
    // The path line as shown, of a path as the program keeps it (vx::NativePath).
    static std::wstring ShownPath(const std::wstring& path);
    // An empty list is no Tab stop: nothing in it could be chosen or seen to have the focus.
    bool AcceptsFocus() const override { return !m_items.empty() && wxVListBox::AcceptsFocus(); }
    bool AcceptsFocusFromKeyboard() const override { return !m_items.empty() && wxVListBox::AcceptsFocusFromKeyboard(); }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const override;
    void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const override;
    wxCoord OnMeasureItem(size_t row) const override;

private:
    void OnLeftUp(wxMouseEvent& event);
    void SetHotRow(int row);
    // Where a row's text and icon go: its rectangle narrowed by 2 pixels a side, less the pin.
    wxRect ContentRect(const wxRect& rect, size_t row) const;
    wxRect PinRect(const wxRect& rect) const;
    void DrawIcon(wxDC& dc, const BackstageListItem& item, wxRect& area) const;
    void OnKeyDown(wxKeyEvent& event);
    // The nearest row that is no caption from the row on in the direction; -1 for none.
    int ChoosableFrom(int row, int step) const;
    // Rows that fit whole in the window, at least one.
    int PageRows() const;

    std::vector<BackstageListItem> m_items;
    std::function<void(int row)> m_choose;
    std::function<void(int row)> m_pin;
    int m_rowHeight;
    bool m_pins = false;
    bool m_follow = false;
    bool m_navigationLook = false;
    int m_hot = -1;
};

}  // namespace vx::backstage
