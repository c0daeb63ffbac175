#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "RibbonCanvas.h"
#include "RibbonClickAction.h"
#include "RibbonElementMode.h"
#include "RibbonPopupKind.h"
#include "RibbonRect.h"

namespace vx::ribbon {

class RibbonBar;
class RibbonCategory;
class RibbonCommandTarget;
class RibbonPanel;

// Base of every ribbon element: identity, texts, key tips, images, state, place and drawing hooks.
class RibbonElement {
public:
    static constexpr std::uint32_t kNoId = 0xFFFFFFFFu;

    explicit RibbonElement(std::uint32_t id = kNoId, std::wstring text = {});
    virtual ~RibbonElement();
    RibbonElement(const RibbonElement&) = delete;
    RibbonElement& operator=(const RibbonElement&) = delete;

    std::uint32_t GetID() const { return id_; }
    void SetID(std::uint32_t id) { id_ = id; }
    const std::wstring& GetText() const { return text_; }
    virtual void SetText(const std::wstring& text) { text_ = text; }
    virtual std::wstring GetToolTipText() const { return toolTip_; }
    void SetToolTipText(const std::wstring& text) { toolTip_ = text; }
    virtual std::wstring GetDescription() const { return description_; }
    void SetDescription(const std::wstring& text) { description_ = text; }
    const std::wstring& GetKeys() const { return keys_; }
    const std::wstring& GetMenuKeys() const { return menuKeys_; }
    void SetKeys(const std::wstring& keys, const std::wstring& menuKeys = {});

    int GetImageIndex(bool large) const { return large ? largeImage_ : smallImage_; }
    void SetImageIndex(int index, bool large) { (large ? largeImage_ : smallImage_) = index; }
    const RibbonImage* GetImage(bool large) const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsChecked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    bool IsHighlighted() const { return highlighted_; }
    void SetHighlighted(bool on) { highlighted_ = on; }
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool on) { pressed_ = on; }
    bool IsDroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool on) { droppedDown_ = on; }
    bool IsFocused() const { return focused_; }
    void SetFocused(bool on) { focused_ = on; }
    bool IsQATMode() const { return qatMode_; }
    void SetQATMode(bool on) { qatMode_ = on; }

    RibbonBar* GetBar() const { return bar_; }
    RibbonCategory* GetCategory() const { return category_; }
    RibbonPanel* GetPanel() const { return panel_; }
    RibbonElement* GetParentElement() const { return parentElement_; }
    // Places the element and, through it, its children.
    void SetParents(RibbonBar* bar, RibbonCategory* category, RibbonPanel* panel, RibbonElement* parentElement);

    virtual size_t GetChildCount() const { return 0; }
    virtual RibbonElement* GetChild(size_t index) const { return nullptr; }
    // Depth first through children, this element first.
    RibbonElement* FindByID(std::uint32_t id);
    void CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found);

    // A default instance of the same class filled by CopyFrom; what the toolbar and popups show.
    virtual std::unique_ptr<RibbonElement> Clone() const = 0;
    virtual void CopyFrom(const RibbonElement& source);
    virtual bool CanBeAddedToQAT() const { return id_ != kNoId && id_ != 0; }
    virtual bool IsSeparator() const { return false; }
    virtual bool IsTabStop() const { return id_ != kNoId; }

    RibbonElementMode GetMode() const { return mode_; }
    void SetMode(RibbonElementMode mode) { mode_ = mode; }
    virtual bool CanBeLarge() const { return false; }
    // Stays large however narrow the panel gets.
    virtual bool IsAlwaysLarge() const { return false; }
    virtual bool CanBeCompact() const { return false; }
    virtual RibbonSize GetRegularSize(RibbonCanvas& canvas);
    virtual RibbonSize GetIntermediateSize(RibbonCanvas& canvas);
    virtual RibbonSize GetCompactSize(RibbonCanvas& canvas);
    virtual RibbonSize GetSize(RibbonCanvas& canvas);

    const RibbonRect& GetRect() const { return rect_; }
    void SetRect(const RibbonRect& rect);
    virtual void OnAfterChangeRect() {}
    virtual void OnDraw(RibbonCanvas& canvas) = 0;
    virtual void Redraw();
    virtual void OnShow(bool show) {}
    virtual void OnEnable(bool enable) {}

    virtual RibbonElement* HitTest(RibbonPoint point);
    virtual RibbonPopupKind GetPopupKind() const { return RibbonPopupKind::None; }
    // Mouse-down answers whether the element wants the following moves (sliders drag).
    virtual bool OnMouseDown(RibbonPoint point) { return false; }
    virtual void OnMouseDrag(RibbonPoint point) {}
    virtual RibbonClickAction OnClick(RibbonPoint point);
    // Fires the element's command through its bar.
    virtual void NotifyCommand();
    // Asks the target for enable, check and text of this element and its children; answers
    // whether anything changed.
    virtual bool UpdateState(RibbonCommandTarget& target);

protected:
    double ImageScale() const;

private:
    std::uint32_t id_;
    std::wstring text_;
    std::wstring toolTip_;
    std::wstring description_;
    std::wstring keys_;
    std::wstring menuKeys_;
    int smallImage_ = -1;
    int largeImage_ = -1;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    bool highlighted_ = false;
    bool pressed_ = false;
    bool droppedDown_ = false;
    bool focused_ = false;
    bool qatMode_ = false;
    RibbonBar* bar_ = nullptr;
    RibbonCategory* category_ = nullptr;
    RibbonPanel* panel_ = nullptr;
    RibbonElement* parentElement_ = nullptr;
    RibbonElementMode mode_ = RibbonElementMode::Intermediate;
    RibbonRect rect_;
};

// Gives a class the Clone that makes a default instance of itself and copies into it.
template <class Derived, class Base>
class RibbonCloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<RibbonElement> Clone() const override
    {
        auto copy = std::make_unique<Derived>();
        copy->CopyFrom(*this);
        return copy;
    }
};

}  // namespace vx::ribbon
