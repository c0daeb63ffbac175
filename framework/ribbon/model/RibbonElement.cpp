#include "RibbonElement.h"

#include "RibbonBar.h"
#include "RibbonCategory.h"
#include "RibbonCommandTarget.h"
#include "RibbonMetrics.h"

namespace vx::ribbon {

RibbonElement::RibbonElement(std::uint32_t id, std::wstring text) : id_(id), text_(std::move(text)) {}

RibbonElement::~RibbonElement()
{
    if (bar_) bar_->ForgetElement(*this);
}

void RibbonElement::SetKeys(const std::wstring& keys, const std::wstring& menuKeys)
{
    keys_ = keys;
    menuKeys_ = menuKeys;
}

const RibbonImage* RibbonElement::GetImage(bool large) const
{
    if (!category_) return nullptr;
    const RibbonImageList& list = category_->GetImageList(large);
    return list.Get(GetImageIndex(large));
}

void RibbonElement::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    OnEnable(enabled);
}

void RibbonElement::SetVisible(bool visible)
{
    if (visible_ == visible) return;
    visible_ = visible;
    OnShow(visible);
}

void RibbonElement::SetParents(RibbonBar* bar, RibbonCategory* category, RibbonPanel* panel, RibbonElement* parentElement)
{
    bar_ = bar;
    category_ = category;
    panel_ = panel;
    parentElement_ = parentElement;
    for (size_t i = 0; i < GetChildCount(); ++i) GetChild(i)->SetParents(bar, category, panel, this);
}

RibbonElement* RibbonElement::FindByID(std::uint32_t id)
{
    if (id_ == id) return this;
    for (size_t i = 0; i < GetChildCount(); ++i)
        if (RibbonElement* found = GetChild(i)->FindByID(id)) return found;
    return nullptr;
}

void RibbonElement::CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found)
{
    if (id_ == id) found.push_back(this);
    for (size_t i = 0; i < GetChildCount(); ++i) GetChild(i)->CollectByID(id, found);
}

void RibbonElement::CopyFrom(const RibbonElement& source)
{
    id_ = source.id_;
    text_ = source.text_;
    toolTip_ = source.toolTip_;
    description_ = source.description_;
    keys_ = source.keys_;
    menuKeys_ = source.menuKeys_;
    smallImage_ = source.smallImage_;
    largeImage_ = source.largeImage_;
    enabled_ = source.enabled_;
    checked_ = source.checked_;
    visible_ = source.visible_;
    // The copy draws its images from the source's category lists.
    category_ = source.category_;
    bar_ = source.bar_;
}

RibbonSize RibbonElement::GetRegularSize(RibbonCanvas& canvas) { return GetIntermediateSize(canvas); }

RibbonSize RibbonElement::GetIntermediateSize(RibbonCanvas& canvas)
{
    return {metrics::kRowHeight, metrics::kRowHeight};
}

RibbonSize RibbonElement::GetCompactSize(RibbonCanvas& canvas) { return GetIntermediateSize(canvas); }

RibbonSize RibbonElement::GetSize(RibbonCanvas& canvas)
{
    switch (mode_) {
    case RibbonElementMode::Large:
        return GetRegularSize(canvas);
    case RibbonElementMode::Compact:
        return GetCompactSize(canvas);
    case RibbonElementMode::Intermediate:
        break;
    }
    return GetIntermediateSize(canvas);
}

void RibbonElement::SetRect(const RibbonRect& rect)
{
    rect_ = rect;
    OnAfterChangeRect();
}

void RibbonElement::Redraw()
{
    if (bar_) bar_->InvalidateRect(rect_);
}

RibbonElement* RibbonElement::HitTest(RibbonPoint point)
{
    if (!visible_ || !rect_.Contains(point)) return nullptr;
    for (size_t i = 0; i < GetChildCount(); ++i) {
        RibbonElement* child = GetChild(i);
        if (child->GetParentElement() == this && !child->GetRect().IsEmpty())
            if (RibbonElement* hit = child->HitTest(point)) return hit;
    }
    return this;
}

RibbonClickAction RibbonElement::OnClick(RibbonPoint point)
{
    if (!enabled_) return RibbonClickAction::None;
    if (GetPopupKind() != RibbonPopupKind::None) return RibbonClickAction::DropDown;
    return id_ == kNoId ? RibbonClickAction::None : RibbonClickAction::Command;
}

void RibbonElement::NotifyCommand()
{
    if (bar_ && id_ != kNoId && id_ != 0) bar_->ExecuteCommand(id_);
}

bool RibbonElement::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    if (id_ != kNoId && id_ != 0) {
        RibbonCommandState state{id_, true, checked_, std::nullopt};
        target.OnRibbonUpdate(state);
        const bool enabled = state.enabled && (!bar_ || bar_->IsCommandPermitted(id_));
        changed = enabled != enabled_ || state.checked != checked_ || (state.text && *state.text != text_);
        SetEnabled(enabled);
        SetChecked(state.checked);
        if (state.text) SetText(*state.text);
    }
    for (size_t i = 0; i < GetChildCount(); ++i) changed |= GetChild(i)->UpdateState(target);
    return changed;
}

double RibbonElement::ImageScale() const { return bar_ ? bar_->GetImageScale() : 1.0; }

}  // namespace vx::ribbon
