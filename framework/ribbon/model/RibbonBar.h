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

    void SetCommandTarget(RibbonCommandTarget* target) { target_ = target; }
    RibbonCommandTarget* GetCommandTarget() const { return target_; }
    void SetObserver(RibbonBarObserver* observer) { observer_ = observer; }

    // Main button and the category behind it (its panel holds the plain menu buttons).
    void SetMainButton(std::unique_ptr<RibbonMainButton> button, RibbonSize imageSize = {45, 45});
    RibbonMainButton* GetMainButton() const { return mainButton_.get(); }
    RibbonCategory* AddMainCategory(const std::wstring& name, RibbonImageList smallImages = RibbonImageList({16, 16}),
                                    RibbonImageList largeImages = RibbonImageList({32, 32}));
    RibbonCategory* GetMainCategory() const { return mainCategory_.get(); }
    RibbonPanel* GetMainPanel();
    void SetBackstageMode(bool on) { backstageMode_ = on; }
    bool IsBackstageMode() const { return backstageMode_; }
    // Runs when the main button is clicked in backstage mode.
    void SetBackstageHandler(std::function<void()> handler) { backstageHandler_ = std::move(handler); }
    void OpenBackstage();

    RibbonCategory* AddCategory(const std::wstring& name, RibbonImageList smallImages = RibbonImageList({16, 16}),
                                RibbonImageList largeImages = RibbonImageList({32, 32}), int index = -1);
    RibbonCategory* AddContextCategory(const std::wstring& name, const std::wstring& caption, int contextId,
                                       RibbonCategoryColour colour,
                                       RibbonImageList smallImages = RibbonImageList({16, 16}),
                                       RibbonImageList largeImages = RibbonImageList({32, 32}));
    bool RemoveCategory(int index);
    int GetCategoryCount() const { return static_cast<int>(categories_.size()); }
    int GetVisibleCategoryCount() const;
    RibbonCategory* GetCategory(int index) const;
    int GetCategoryIndex(const RibbonCategory* category) const;
    void ShowCategory(int index, bool show);
    virtual bool SetActiveCategory(RibbonCategory* category, bool setFocus = false);
    RibbonCategory* GetActiveCategory() const { return active_; }

    bool ShowContextCategories(int contextId, bool show);
    bool ActivateContextCategory(int contextId);
    bool HideAllContextCategories();
    bool SetContextCaption(int contextId, const std::wstring& text);
    const RibbonContextCaption* GetContextCaption(int contextId) const;

    RibbonElement* AddToTabs(std::unique_ptr<RibbonElement> element);
    void RemoveAllFromTabs() { tabElements_.clear(); }
    const std::vector<std::unique_ptr<RibbonElement>>& GetTabElements() const { return tabElements_; }

    RibbonQuickAccessToolbar& GetQuickAccessToolbar() { return qat_; }
    void SetQuickAccessDefaultState(const std::vector<std::uint32_t>& ids) { qat_.SetDefaultCommands(ids); }
    std::vector<std::uint32_t> GetQuickAccessCommands() const { return qat_.GetCommands(); }
    void SetQuickAccessCommands(const std::vector<std::uint32_t>& ids, bool reset) { qat_.SetCommands(ids, reset); }

    void EnableMinimizeButton(bool on) { minimizeButton_ = on; }
    bool HasMinimizeButton() const { return minimizeButton_; }
    bool IsMinimized() const { return minimized_; }
    void SetMinimized(bool minimized);
    // A tab of a minimised ribbon shows its panels until a command runs or the user looks away.
    RibbonCategory* GetDroppedCategory() const { return dropped_; }
    void SetDroppedCategory(RibbonCategory* category);
    // Where the dropped tab's panels lie, below the folded bar; empty when none is dropped.
    RibbonRect GetDroppedRect() const { return dropped_ ? panelsRect_ : RibbonRect{}; }

    void SetNonPermittedCommands(const std::vector<std::uint32_t>& ids);
    const std::vector<std::uint32_t>& GetNonPermittedCommands() const { return nonPermitted_; }
    bool IsCommandPermitted(std::uint32_t id) const;

    double GetImageScale() const { return imageScale_; }
    void SetImageScale(double scale) { imageScale_ = scale > 0 ? scale : 1.0; }
    bool IsToolTipDescriptionShown() const { return showDescriptions_; }
    void EnableToolTipDescription(bool on) { showDescriptions_ = on; }
    int GetToolTipMaxWidth() const { return toolTipMaxWidth_; }
    void SetToolTipMaxWidth(int width) { toolTipMaxWidth_ = width; }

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
    void ForceRecalcLayout();
    int GetHeight() const { return height_; }
    const RibbonRect& GetTabRowRect() const { return tabRow_; }
    const RibbonRect& GetMinimizeButtonRect() const { return minimizeRect_; }
    const std::vector<RibbonContextCaption>& GetContextCaptions() const { return captions_; }
    RibbonHit HitTest(RibbonPoint point);
    void Draw(RibbonCanvas& canvas, const RibbonRect& client);
    void InvalidateRect(const RibbonRect& rect);
    void NotifyEditTextChanged(RibbonEdit& edit);
    void ForgetElement(RibbonElement& element);
    void DropPanel(RibbonPanel& panel);
    void ShowFloaty(RibbonFloaty& floaty, RibbonPoint screenPoint);

    // The frame's title and icon, drawn in the caption area (the toolbar's row).
    void SetCaption(const std::wstring& text, bool active);
    void SetCaptionIcon(RibbonImage icon);
    const std::wstring& GetCaptionText() const { return captionText_; }
    bool IsCaptionActive() const { return captionActive_; }
    const RibbonImage& GetCaptionIcon() const { return captionIcon_; }
    const RibbonRect& GetCaptionRect() const { return captionRect_; }
    // The part of the caption area left free by the toolbar and the context captions.
    const RibbonRect& GetCaptionTextRect() const { return captionTextRect_; }

    RibbonKeyTips& GetKeyTips() { return keyTips_; }
    // Hooks the program may override: key tips are refused in full-screen mode, for example.
    virtual void ShowKeyTips();
    // Answers whether the program handled the right click (else the bar shows its own menu).
    virtual bool OnShowRibbonContextMenu(RibbonPoint screenPoint, RibbonElement* element) { return false; }
    // A right click on an item of an open gallery; the gallery stays open meanwhile.
    virtual bool OnShowGalleryItemMenu(RibbonPoint screenPoint, RibbonPaletteButton& gallery, int item) { return false; }
    std::vector<RibbonKeyTip> CollectTopKeyTips(std::vector<std::wstring>& texts);
    std::vector<RibbonKeyTip> CollectCategoryKeyTips(RibbonCategory& category, std::vector<std::wstring>& texts);

private:
    RibbonCategory* AdoptCategory(std::unique_ptr<RibbonCategory> category, int index);
    std::vector<RibbonCategory*> TabOrder() const;
    void EnsureActiveVisible();
    void WidenForCaptions(RibbonCanvas& canvas, const std::vector<RibbonCategory*>& tabs, std::vector<int>& widths) const;
    void LayoutTabs(RibbonCanvas& canvas, int left, int right, int top);
    void LayoutCaptions(int top, int height);
    void LayoutCaption(int width);
    RibbonCategory* ShownCategory() const;
    void AddMenuKeyTips(RibbonElement& element, RibbonPoint anchor, std::vector<RibbonKeyTip>& tips,
                        std::vector<std::wstring>& texts);

    std::unique_ptr<RibbonMainButton> mainButton_;
    std::unique_ptr<RibbonCategory> mainCategory_;
    std::vector<std::unique_ptr<RibbonCategory>> categories_;
    std::vector<RibbonContextCaption> captions_;
    std::vector<std::unique_ptr<RibbonElement>> tabElements_;
    RibbonQuickAccessToolbar qat_;
    RibbonKeyTips keyTips_;
    RibbonCategory* active_ = nullptr;
    RibbonCategory* dropped_ = nullptr;
    std::vector<std::uint32_t> nonPermitted_;
    RibbonCommandTarget* target_ = nullptr;
    RibbonBarObserver* observer_ = nullptr;
    std::function<void()> backstageHandler_;
    std::wstring captionText_;
    RibbonImage captionIcon_;
    bool captionActive_ = true;
    bool backstageMode_ = false;
    bool minimizeButton_ = false;
    bool minimized_ = false;
    bool showDescriptions_ = true;
    int toolTipMaxWidth_ = 300;
    double imageScale_ = 1.0;
    int height_ = 0;
    RibbonRect qatRow_;
    RibbonRect captionRect_;
    RibbonRect captionTextRect_;
    RibbonRect tabRow_;
    RibbonRect minimizeRect_;
    RibbonRect panelsRect_;
};

}  // namespace vx::ribbon
