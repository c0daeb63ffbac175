#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RibbonBarObserver.h"
#include "RibbonCategory.h"
#include "RibbonContextCaption.h"
#include "RibbonHit.h"
#include "RibbonKeyTips.h"
#include "RibbonMainButton.h"
#include "RibbonQuickAccessToolbar.h"

namespace vx::ribbon {

class RibbonCommandTarget;
class RibbonFloaty;
class RibbonPaletteButton;

// The ribbon: main button, toolbar, category tabs with context groups, the active category's
// panels, tab-row elements, minimise, key tips, permissions and element lookup.
class RibbonBar {
public:
    RibbonBar();
    virtual ~RibbonBar();
    RibbonBar(const RibbonBar&) = delete;
    RibbonBar& operator=(const RibbonBar&) = delete;

    void SetCommandTarget(RibbonCommandTarget* target) { m_target = target; }
    RibbonCommandTarget* GetCommandTarget() const { return m_target; }
    void SetObserver(RibbonBarObserver* observer) { m_observer = observer; }

    // Main button and the category behind it (its panel holds the plain menu buttons).
    void SetMainButton(std::unique_ptr<RibbonMainButton> button, RibbonSize imageSize = {45, 45});
    RibbonMainButton* GetMainButton() const { return m_mainButton.get(); }
    RibbonCategory* AddMainCategory(const std::wstring& name, RibbonImageList smallImages = RibbonImageList({16, 16}),
                                    RibbonImageList largeImages = RibbonImageList({32, 32}));
    RibbonCategory* GetMainCategory() const { return m_mainCategory.get(); }
    RibbonPanel* GetMainPanel();
    // The bar behind a status bar's elements.
    void SetStatusBarHost(bool on) { m_statusBarHost = on; }
    bool IsStatusBarHost() const { return m_statusBarHost; }
    void SetBackstageMode(bool on) { m_backstageMode = on; }
    bool IsBackstageMode() const { return m_backstageMode; }
    // Runs when the main button is clicked in backstage mode, or chosen by its key tip (byKeys).
    void SetBackstageHandler(std::function<void(bool byKeys)> handler) { m_backstageHandler = std::move(handler); }
    void OpenBackstage(bool byKeys = false);

    RibbonCategory* AddCategory(const std::wstring& name, RibbonImageList smallImages = RibbonImageList({16, 16}),
                                RibbonImageList largeImages = RibbonImageList({32, 32}), int index = -1);
    RibbonCategory* AddContextCategory(const std::wstring& name, const std::wstring& caption, int contextId,
                                       RibbonCategoryColour colour,
                                       RibbonImageList smallImages = RibbonImageList({16, 16}),
                                       RibbonImageList largeImages = RibbonImageList({32, 32}));
    bool RemoveCategory(int index);
    int GetCategoryCount() const { return static_cast<int>(m_categories.size()); }
    RibbonCategory* GetCategory(int index) const;
    int GetCategoryIndex(const RibbonCategory* category) const;
    void ShowCategory(int index, bool show);
    virtual bool SetActiveCategory(RibbonCategory* category, bool setFocus = false);
    RibbonCategory* GetActiveCategory() const { return m_active; }

    bool ShowContextCategories(int contextId, bool show);
    bool ActivateContextCategory(int contextId);
    bool HideAllContextCategories();
    bool SetContextCaption(int contextId, const std::wstring& text);
    const RibbonContextCaption* GetContextCaption(int contextId) const;

    RibbonElement* AddToTabs(std::unique_ptr<RibbonElement> element);
    const std::vector<std::unique_ptr<RibbonElement>>& GetTabElements() const { return m_tabElements; }

    RibbonQuickAccessToolbar& GetQuickAccessToolbar() { return m_qat; }
    void SetQuickAccessDefaultState(const std::vector<std::uint32_t>& ids) { m_qat.SetDefaultCommands(ids); }
    std::vector<std::uint32_t> GetQuickAccessCommands() const { return m_qat.GetCommands(); }
    void SetQuickAccessCommands(const std::vector<std::uint32_t>& ids, bool reset) { m_qat.SetCommands(ids, reset); }

    void EnableMinimizeButton(bool on) { m_minimizeButton = on; }
    bool IsMinimized() const { return m_minimized; }
    void SetMinimized(bool minimized);
    // A tab of a minimised ribbon shows its panels until a command runs or the user looks away.
    RibbonCategory* GetDroppedCategory() const { return m_dropped; }
    void SetDroppedCategory(RibbonCategory* category);
    // Where the dropped tab's panels lie, below the folded bar; empty when none is dropped.
    RibbonRect GetDroppedRect() const { return m_dropped ? m_panelsRect : RibbonRect{}; }

    void SetNonPermittedCommands(const std::vector<std::uint32_t>& ids);
    const std::vector<std::uint32_t>& GetNonPermittedCommands() const { return m_nonPermitted; }
    bool IsCommandPermitted(std::uint32_t id) const;

    double GetImageScale() const { return m_imageScale; }
    void SetImageScale(double scale) { m_imageScale = scale > 0 ? scale : 1.0; }
    bool IsToolTipDescriptionShown() const { return m_showDescriptions; }
    int GetToolTipMaxWidth() const { return m_toolTipMaxWidth; }

    // Categories' elements (panels, then hidden), the main panel and the tab row; not copies.
    RibbonElement* FindByID(std::uint32_t id, bool activeCategoryOnly = false) const;
    // Every element with the id, copies on the toolbar included.
    std::vector<RibbonElement*> GetElementsByID(std::uint32_t id) const;

    // Runs a command unless it is not permitted; closes a dropped category.
    void ExecuteCommand(std::uint32_t id);
    // Asks the command target about every element that can be seen now; answers whether any
    // state changed.
    bool UpdateCommandStates();

    // Lays everything out for the width; answers the height the bar needs.
    int RecalcLayout(RibbonCanvas& canvas, int width);
    // Asks the observer to lay the bar out again, at once or, while layouts are held, when the
    // last hold ends (see RibbonLayoutBatch).
    void ForceRecalcLayout();
    void HoldLayouts();
    void ReleaseLayouts();
    int GetHeight() const { return m_height; }
    const RibbonRect& GetTabRowRect() const { return m_tabRow; }
    // How much the last layout squeezed the category tabs, in percent of their full width.
    int GetTabTruncateRatio() const { return m_tabTruncateRatio; }
    const RibbonRect& GetMinimizeButtonRect() const { return m_minimizeRect; }
    RibbonHit HitTest(RibbonPoint point);
    void Draw(RibbonCanvas& canvas, const RibbonRect& client);
    void InvalidateRect(const RibbonRect& rect);
    // Tells the window that shows the bar that the element's highlight flag was set from outside.
    void NotifyHighlightSet(RibbonElement& element);
    void NotifyEditTextChanged(RibbonEdit& edit);
    void ForgetElement(RibbonElement& element);
    void DropPanel(RibbonPanel& panel);
    // The window that shows the floaty takes it and deletes it when it closes; without a window
    // it goes at once.
    void ShowFloaty(std::unique_ptr<RibbonFloaty> floaty, RibbonPoint screenPoint);

    // The frame's title and icon, drawn in the caption area (the toolbar's row).
    void SetCaption(const std::wstring& text, bool active);
    void SetCaptionIcon(RibbonImage icon);
    const std::wstring& GetCaptionText() const { return m_captionText; }
    bool IsCaptionActive() const { return m_captionActive; }
    const RibbonImage& GetCaptionIcon() const { return m_captionIcon; }
    const RibbonRect& GetCaptionRect() const { return m_captionRect; }
    // The part of the caption area left free by the toolbar and the context captions.
    const RibbonRect& GetCaptionTextRect() const { return m_captionTextRect; }

    RibbonKeyTips& GetKeyTips() { return m_keyTips; }
    // Hooks the program may override: key tips are refused in full-screen mode, for example.
    virtual void ShowKeyTips();
    // Answers whether the program handled the right click (else the bar shows its own menu).
    virtual bool OnShowRibbonContextMenu(RibbonPoint screenPoint, RibbonElement* element) { return false; }
    // A gallery whose items have a context menu of its own; without one, a right click on an
    // item shows the bar's menu.
    virtual bool HasGalleryItemMenu(const RibbonPaletteButton& gallery) const { return false; }
    // Shows that menu at the click point while the open gallery stays open.
    virtual void ShowGalleryItemMenu(RibbonPoint screenPoint, RibbonPaletteButton& gallery) {}
    std::vector<RibbonKeyTip> CollectTopKeyTips(std::vector<std::wstring>& texts);
    std::vector<RibbonKeyTip> CollectCategoryKeyTips(RibbonCategory& category, std::vector<std::wstring>& texts);
    std::vector<RibbonKeyTip> CollectMenuKeyTips(RibbonElement& owner, std::vector<std::wstring>& texts);
    // Tells the window that the key tips changed level or went.
    void KeyTipsChanged();

private:
    RibbonCategory* AdoptCategory(std::unique_ptr<RibbonCategory> category, int index);
    std::vector<RibbonCategory*> TabOrder() const;
    void EnsureActiveVisible();
    void WidenForCaptions(RibbonCanvas& canvas, const std::vector<RibbonCategory*>& tabs, std::vector<int>& widths) const;
    void LayoutTabs(RibbonCanvas& canvas, int left, int right, int top);
    void LayoutCaptions(int top, int height);
    void LayoutCaption(int width);
    RibbonCategory* ShownCategory() const;

    std::unique_ptr<RibbonMainButton> m_mainButton;
    std::unique_ptr<RibbonCategory> m_mainCategory;
    std::vector<std::unique_ptr<RibbonCategory>> m_categories;
    std::vector<RibbonContextCaption> m_captions;
    std::vector<std::unique_ptr<RibbonElement>> m_tabElements;
    RibbonQuickAccessToolbar m_qat;
    RibbonKeyTips m_keyTips;
    RibbonCategory* m_active = nullptr;
    RibbonCategory* m_dropped = nullptr;
    std::vector<std::uint32_t> m_nonPermitted;
    RibbonCommandTarget* m_target = nullptr;
    RibbonBarObserver* m_observer = nullptr;
    int m_layoutHolds = 0;
    bool m_layoutHeld = false;
    std::function<void(bool byKeys)> m_backstageHandler;
    std::wstring m_captionText;
    RibbonImage m_captionIcon;
    bool m_captionActive = true;
    bool m_backstageMode = false;
    bool m_statusBarHost = false;
    bool m_minimizeButton = false;
    bool m_minimized = false;
    bool m_showDescriptions = true;
    int m_toolTipMaxWidth = 300;
    double m_imageScale = 1.0;
    int m_height = 0;
    int m_tabTruncateRatio = 0;
    RibbonRect m_qatRow;
    RibbonRect m_captionRect;
    RibbonRect m_captionTextRect;
    RibbonRect m_tabRow;
    RibbonRect m_minimizeRect;
    RibbonRect m_panelsRect;
};

}  // namespace vx::ribbon
