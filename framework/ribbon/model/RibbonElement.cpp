/*
 * Holds the behaviour shared by ribbon elements, walking children through GetChildCount and
 * GetChild so that subclasses only supply the list. SetParents or CopyFrom provides the bar and
 * category that images, redraws and commands go through; without them those calls do nothing or
 * answer null. GetSize picks a size by mode, SetRect stores the place, and HitTest and Redraw work
 * from it. OnClick only answers which action a click means, NotifyCommand carries it out, and
 * UpdateState brings state back from the command target.
 */
#include "RibbonElement.h"

#include "RibbonBar.h"
#include "RibbonCategory.h"
#include "RibbonCommandTarget.h"
#include "RibbonMetrics.h"

namespace vx::ribbon {

RibbonElement::RibbonElement(std::uint32_t id, std::wstring text) : m_id(id), m_text(std::move(text)) {}

RibbonElement::~RibbonElement()
{
    // Copies carry the bar too, so they also report their end here. The derived parts are already
    // destroyed, so the bar can't rely on overrides such as GetChild.
    if (m_bar) m_bar->ForgetElement(*this);
}

void RibbonElement::SetKeys(const std::wstring& keys, const std::wstring& menuKeys)
{
    m_keys = keys;
    m_menuKeys = menuKeys;
}

const RibbonImage* RibbonElement::GetImage(bool large) const
{
    if (!m_category) return nullptr;
    const RibbonImageList& list = m_category->GetImageList(large);
    return list.Get(GetImageIndex(large));
}

void RibbonElement::SetEnabled(bool enabled)
{
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    OnEnable(enabled);
}

void RibbonElement::SetVisible(bool visible)
{
    if (m_visible == visible) return;
    m_visible = visible;
    OnShow(visible);
}

bool RibbonElement::IsInStatusBar() const { return m_bar && m_bar->IsStatusBarHost(); }

void RibbonElement::SetParents(RibbonBar* bar, RibbonCategory* category, RibbonPanel* panel, RibbonElement* parentElement)
{
    m_bar = bar;
    m_category = category;
    m_panel = panel;
    m_parentElement = parentElement;
    // Children get this element as their parent, not the one passed in; HitTest descends only into
    // children whose parent is this element.
    for (size_t i = 0; i < GetChildCount(); ++i) GetChild(i)->SetParents(bar, category, panel, this);
}

RibbonElement* RibbonElement::FindByID(std::uint32_t id)
{
    if (m_id == id) return this;
    for (size_t i = 0; i < GetChildCount(); ++i)
        if (RibbonElement* found = GetChild(i)->FindByID(id)) return found;
    return nullptr;
}

void RibbonElement::CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found)
{
    if (m_id == id) found.push_back(this);
    for (size_t i = 0; i < GetChildCount(); ++i) GetChild(i)->CollectByID(id, found);
}

void RibbonElement::CopyFrom(const RibbonElement& source)
{
    m_id = source.m_id;
    m_text = source.m_text;
    m_toolTip = source.m_toolTip;
    m_description = source.m_description;
    m_keys = source.m_keys;
    m_menuKeys = source.m_menuKeys;
    m_smallImage = source.m_smallImage;
    m_largeImage = source.m_largeImage;
    m_enabled = source.m_enabled;
    m_checked = source.m_checked;
    m_visible = source.m_visible;
    // The copy draws its images from the source's category lists.
    m_category = source.m_category;
    // Panel, parent, mode, rectangle and the hover and press flags keep the copy's own values, so
    // a copy still needs SetParents and a layout.
    m_bar = source.m_bar;
}

RibbonSize RibbonElement::GetRegularSize(RibbonCanvas& canvas) { return GetIntermediateSize(canvas); }

RibbonSize RibbonElement::GetIntermediateSize(RibbonCanvas& canvas)
{
    return {metrics::kRowHeight, metrics::kRowHeight};
}

RibbonSize RibbonElement::GetCompactSize(RibbonCanvas& canvas) { return GetIntermediateSize(canvas); }

RibbonSize RibbonElement::GetSize(RibbonCanvas& canvas)
{
    switch (m_mode) {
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
    m_rect = rect;
    OnAfterChangeRect();
}

void RibbonElement::Redraw()
{
    if (m_bar) m_bar->InvalidateRect(m_rect);
}

RibbonElement* RibbonElement::HitTest(RibbonPoint point)
{
    if (!m_visible || !m_rect.Contains(point)) return nullptr;
    for (size_t i = 0; i < GetChildCount(); ++i) {
        RibbonElement* child = GetChild(i);
        if (child->GetParentElement() == this && !child->GetRect().IsEmpty())
            if (RibbonElement* hit = child->HitTest(point)) return hit;
    }
    return this;
}

RibbonClickAction RibbonElement::OnClick(RibbonPoint point)
{
    if (!m_enabled) return RibbonClickAction::None;
    // Tested before the id, so an element with both a popup and a command answers DropDown here.
    if (GetPopupKind() != RibbonPopupKind::None) return RibbonClickAction::DropDown;
    return m_id == kNoId ? RibbonClickAction::None : RibbonClickAction::Command;
}

void RibbonElement::NotifyCommand()
{
    if (m_bar && m_id != kNoId && m_id != 0) m_bar->ExecuteCommand(m_id);
}

bool RibbonElement::UpdateState(RibbonCommandTarget& target)
{
    bool changed = false;
    if (m_id != kNoId && m_id != 0) {
        // The state starts enabled with the present check mark, so a target that leaves it alone
        // enables the command unless the bar forbids it.
        RibbonCommandState state{m_id, true, m_checked, std::nullopt};
        target.OnRibbonUpdate(state);
        const bool enabled = state.enabled && (!m_bar || m_bar->IsCommandPermitted(m_id));
        // Must come before the setters, which overwrite the values compared.
        changed = enabled != m_enabled || state.checked != m_checked || (state.text && *state.text != m_text);
        SetEnabled(enabled);
        SetChecked(state.checked);
        if (state.text) SetText(*state.text);
    }
    // The |= calls UpdateState even when changed is already true; a short-circuiting || would
    // leave later children stale.
    for (size_t i = 0; i < GetChildCount(); ++i) changed |= GetChild(i)->UpdateState(target);
    return changed;
}

double RibbonElement::ImageScale() const { return m_bar ? m_bar->GetImageScale() : 1.0; }

}  // namespace vx::ribbon
