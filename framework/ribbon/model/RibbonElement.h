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

    std::uint32_t GetID() const { return m_id; }
    void SetID(std::uint32_t id) { m_id = id; }
    const std::wstring& GetText() const { return m_text; }
    virtual void SetText(const std::wstring& text) { m_text = text; }
    virtual std::wstring GetToolTipText() const { return m_toolTip; }
    void SetToolTipText(const std::wstring& text) { m_toolTip = text; }
    virtual std::wstring GetDescription() const { return m_description; }
    void SetDescription(const std::wstring& text) { m_description = text; }
    const std::wstring& GetKeys() const { return m_keys; }
    const std::wstring& GetMenuKeys() const { return m_menuKeys; }
    void SetKeys(const std::wstring& keys, const std::wstring& menuKeys = {});

    int GetImageIndex(bool large) const { return large ? m_largeImage : m_smallImage; }
    void SetImageIndex(int index, bool large) { (large ? m_largeImage : m_smallImage) = index; }
    const RibbonImage* GetImage(bool large) const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible);
    bool IsHighlighted() const { return m_highlighted; }
    void SetHighlighted(bool on) { m_highlighted = on; }
    bool IsPressed() const { return m_pressed; }
    void SetPressed(bool on) { m_pressed = on; }
    bool IsDroppedDown() const { return m_droppedDown; }
    void SetDroppedDown(bool on) { m_droppedDown = on; }
    bool IsFocused() const { return m_focused; }
    void SetFocused(bool on) { m_focused = on; }
    bool IsQATMode() const { return m_qatMode; }
    void SetQATMode(bool on) { m_qatMode = on; }

    RibbonBar* GetBar() const { return m_bar; }
    bool IsInStatusBar() const;
    RibbonCategory* GetCategory() const { return m_category; }
    RibbonPanel* GetPanel() const { return m_panel; }
    RibbonElement* GetParentElement() const { return m_parentElement; }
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
    virtual bool CanBeAddedToQAT() const { return m_id != kNoId && m_id != 0; }
    virtual bool IsSeparator() const { return false; }
    virtual bool IsTabStop() const { return m_id != kNoId; }

    RibbonElementMode GetMode() const { return m_mode; }
    void SetMode(RibbonElementMode mode) { m_mode = mode; }
    virtual bool CanBeLarge() const { return false; }
    // Stays large however narrow the panel gets.
    virtual bool IsAlwaysLarge() const { return false; }
    virtual bool CanBeCompact() const { return false; }
    virtual RibbonSize GetRegularSize(RibbonCanvas& canvas);
    virtual RibbonSize GetIntermediateSize(RibbonCanvas& canvas);
    virtual RibbonSize GetCompactSize(RibbonCanvas& canvas);
    virtual RibbonSize GetSize(RibbonCanvas& canvas);

    const RibbonRect& GetRect() const { return m_rect; }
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
    // Whether the second press of a double click counts as a press of its own.
    virtual bool TakesDoubleClickAsPress() const { return false; }
    // Whether the pointer shows the hand over the element (a link that a click follows).
    virtual bool ShowsHandCursor() const { return false; }
    // Fires the element's command through its bar.
    virtual void NotifyCommand();
    // Asks the target for enable, check and text of this element and its children; answers
    // whether anything changed.
    virtual bool UpdateState(RibbonCommandTarget& target);

protected:
    double ImageScale() const;

private:
    std::uint32_t m_id;
    std::wstring m_text;
    std::wstring m_toolTip;
    std::wstring m_description;
    std::wstring m_keys;
    std::wstring m_menuKeys;
    int m_smallImage = -1;
    int m_largeImage = -1;
    bool m_enabled = true;
    bool m_checked = false;
    bool m_visible = true;
    bool m_highlighted = false;
    bool m_pressed = false;
    bool m_droppedDown = false;
    bool m_focused = false;
    bool m_qatMode = false;
    RibbonBar* m_bar = nullptr;
    RibbonCategory* m_category = nullptr;
    RibbonPanel* m_panel = nullptr;
    RibbonElement* m_parentElement = nullptr;
    RibbonElementMode m_mode = RibbonElementMode::Intermediate;
    RibbonRect m_rect;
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
