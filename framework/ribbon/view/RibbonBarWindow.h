#pragma once

#include <functional>
#include <memory>

#include <wx/icon.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "ribbon/model/RibbonBar.h"
#include "RibbonEditFields.h"
#include "RibbonViewTexts.h"
#include "model/NumberedItems.h"

class wxMenu;

namespace vx::ribbon {

class RibbonButton;
class RibbonCategoryDropWindow;
class RibbonColourButton;
class RibbonComboBox;
class RibbonFrameFilter;
class RibbonMenuPopup;
class RibbonPaletteButton;
class RibbonPopup;
class RibbonToolTipWindow;
class RibbonUndoButton;

// The window that shows a RibbonBar: paints it, tracks the mouse, routes clicks to command ids
// through the bar, opens drop-downs, puts native fields over edit boxes, shows tooltips and
// key tips.
class RibbonBarWindow : public wxWindow, public RibbonBarObserver {
public:
    RibbonBarWindow(wxWindow* parent, RibbonBar& bar, wxWindowID id = wxID_ANY);
    ~RibbonBarWindow() override;
    // A click on the ribbon leaves the keyboard where it was: its keys come through the frame's filter.
    bool AcceptsFocus() const override { return false; }

    RibbonBar& GetBar() { return m_bar; }
    // For every ribbon window: extended tooltips carry the element's description, plain ones
    // its title alone.
    static void SetExtendedToolTips(bool extended) { s_extendedToolTips = extended; }
    static bool ExtendedToolTips() { return s_extendedToolTips; }
    // Makes this window's extended tooltips (plain ones stay the framework's).
    using ToolTipMaker = std::function<RibbonToolTipWindow*(wxWindow* parent)>;
    void SetExtendedToolTipMaker(ToolTipMaker make) { m_makeToolTip = std::move(make); }
    void RecalcLayout();

    void ToggleKeyTips();
    bool AreKeyTipsShown() const { return m_bar.GetKeyTips().IsShown(); }
    void OnKeyTipKey(int keyCode, wchar_t character);
    // A click elsewhere in the frame: key tips go and a minimised ribbon folds its panels away.
    void CloseTransientState();

    // Opens the element's drop-down under the screen rectangle.
    void OpenDropDown(RibbonElement& element, const wxRect& screenRect);
    wxRect ScreenRect(const RibbonRect& rect) const;
    wxTextCtrl* GetNativeEdit(const RibbonEdit& edit) const;
    RibbonPopup* GetOpenPopup() const { return m_popup; }
    // The menus opened by key tips, outermost first.
    const std::vector<RibbonMenuPopup*>& GetKeyTipMenus() const { return m_keyMenus; }
    RibbonToolTipWindow* GetToolTip() const { return m_toolTip; }
    // The window over the content that shows a tab dropped from the minimised ribbon.
    wxWindow* GetDropWindow() const;
    // Repaints the part of the bar shown by the drop window too.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    void OnRibbonInvalidate(const RibbonRect& rect) override;
    void OnRibbonLayoutChanged() override;
    void OnRibbonEditTextChanged(RibbonEdit& edit) override;
    void OnRibbonElementGone(RibbonElement& element) override;
    void OnRibbonHighlightSet(RibbonElement& element) override;
    void OnRibbonBarGone() override;
    void OnRibbonShowFloaty(std::unique_ptr<RibbonFloaty>&& floaty, RibbonPoint screenPoint) override;
    void OnRibbonDropPanel(RibbonPanel& panel) override;
    void OnRibbonKeyTipsChanged() override;

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSystemColoursChanged(wxSysColourChangedEvent& event);
    // Brings the command states and the caption up to date; true when a command's state changed.
    bool SyncWithFrame();
    // The caption area shows the frame's title, active state and icon as they are now.
    void FollowFrameCaption();
    void OnToolTipTimer(wxTimerEvent& event);
    void OnRepeatTimer(wxTimerEvent& event);

    void SetHot(RibbonElement* element, RibbonPoint point);
    void SetHotTab(RibbonCategory* tab);
    void ShowToolTip(RibbonElement& element, const wxPoint& screenPoint);
    void HideToolTip();
    // Shows the element's tooltip at the point after the hover delay (null: none).
    void ArmToolTip(RibbonElement* element, const wxPoint& screenPoint);
    wxPoint ToolTipPoint(const RibbonElement& element) const;
    void ClickTab(RibbonCategory& tab);
    void ShowPopup(RibbonPopup* popup, RibbonElement& element, const wxRect& anchor,
                   std::function<void()> afterClose = {});
    void ShowElementMenu(RibbonButton& button, const wxRect& anchor);
    void ShowMainMenu(const wxRect& anchor);
    void FillMenu(wxMenu& menu, RibbonElement& parent, vx::fw::NumberedItems<RibbonElement*>& items);
    RibbonElement* ChooseFromMenu(wxMenu& menu, const vx::fw::NumberedItems<RibbonElement*>& items, const wxPoint& corner);
    void ShowColourPopup(RibbonColourButton& button, const wxRect& anchor);
    void ShowGalleryPopup(RibbonPaletteButton& button, const wxRect& anchor);
    void ShowListPopup(RibbonComboBox& combo, const wxRect& anchor);
    void ShowUndoPopup(RibbonUndoButton& button, const wxRect& anchor);
    void ShowPanelPopup(RibbonPanel& panel, const wxRect& anchor);
    void ShowCustomizeMenu(const wxPoint& at, RibbonElement* element);
    void RunElementAction(RibbonElement& element, RibbonClickAction action, const wxRect& screenRect);
    void FinishKeyTipChoice(RibbonKeyTipResult result);
    // Opens and closes menus until they are the ones the key tips have open.
    void SyncKeyTipMenus();
    void OpenKeyTipMenu(RibbonElement& owner);
    void CloseKeyTipMenu();

    void UpdateDropWindow();
    void SyncNativeEdits();
    void CollectPanelEdits(RibbonPanel& panel, wxWindow* host, wxPoint origin,
                           std::vector<RibbonEditFields::Place>& places) const;
    std::vector<RibbonEditFields::Place> ShownEdits();

    RibbonBar& m_bar;
    RibbonViewTexts m_texts;
    RibbonElement* m_hot = nullptr;
    RibbonElement* m_pressed = nullptr;
    RibbonElement* m_captured = nullptr;
    RibbonElement* m_dropped = nullptr;
    RibbonElement* m_toolTipElement = nullptr;
    wxPoint m_toolTipPoint;
    RibbonCategory* m_hotTab = nullptr;
    RibbonPopup* m_popup = nullptr;
    std::vector<RibbonMenuPopup*> m_keyMenus;
    RibbonToolTipWindow* m_toolTip = nullptr;
    ToolTipMaker m_makeToolTip;
    RibbonCategoryDropWindow* m_dropWindow = nullptr;
    RibbonEditFields m_fields;
    std::unique_ptr<RibbonFrameFilter> m_frameFilter;
    wxIcon m_frameIcon;
    wxTimer m_toolTipTimer;
    wxTimer m_repeatTimer;
    int m_barHeight = 0;
    // The width of the last layout.
    int m_laidWidth = 0;
    bool m_laying = false;
    bool m_barGone = false;
    static inline bool s_extendedToolTips = true;
};

}  // namespace vx::ribbon
