#include "RibbonKeyTips.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <set>

#include "RibbonBar.h"
#include "RibbonCategory.h"
#include "RibbonElement.h"

namespace vx::ribbon {

namespace {

std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// The keys a label offers: its ASCII letters and digits, which every keyboard types, whatever the
// user's locale counts as a letter.
std::wstring Letters(const std::wstring& text)
{
    std::wstring letters;
    for (wchar_t c : text)
        if (c < 0x80 && std::iswalnum(c)) letters += static_cast<wchar_t>(std::towupper(c));
    return letters.empty() ? std::wstring(L"X") : letters;
}

// A button's keys open its menu, unless it has menu keys of its own: then those open it and
// its keys run its command.
bool OpensMenu(const RibbonKeyTip& tip)
{
    const RibbonElement& element = *tip.element;
    if (element.GetPopupKind() != RibbonPopupKind::Menu || element.GetChildCount() == 0) return false;
    return tip.menu || element.GetMenuKeys().empty();
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Keys must stay prefix-free, or a shorter one would be chosen before the longer is typed.
bool Conflicts(const std::wstring& candidate, const std::set<std::wstring>& taken)
{
    return std::any_of(taken.begin(), taken.end(), [&](const std::wstring& key) {
        return StartsWith(key, candidate) || StartsWith(candidate, key);
    });
}

std::wstring FirstFree(const std::wstring& letters, bool firstIsUnique, const std::set<std::wstring>& taken)
{
    const std::wstring first = letters.substr(0, 1);
    std::vector<std::wstring> candidates;
    if (firstIsUnique) candidates.push_back(first);
    for (size_t i = 1; i < letters.size(); ++i) candidates.push_back(first + letters[i]);
    for (wchar_t d = L'1'; d <= L'9'; ++d) candidates.push_back(first + d);
    for (size_t i = 1; i < letters.size(); ++i) candidates.emplace_back(1, letters[i]);
    for (wchar_t c = L'A'; c <= L'Z'; ++c) candidates.emplace_back(1, c);
    for (const auto& candidate : candidates)
        if (!Conflicts(candidate, taken)) return candidate;
    return {};
}

}  // namespace

void RibbonKeyTips::AssignMissingKeys(std::vector<RibbonKeyTip>& tips, const std::vector<std::wstring>& texts)
{
    std::set<std::wstring> taken;
    std::vector<std::wstring> letters(tips.size());
    std::map<wchar_t, int> firstCount;
    for (size_t i = 0; i < tips.size(); ++i) {
        tips[i].keys = Upper(tips[i].keys);
        if (!tips[i].keys.empty()) {
            taken.insert(tips[i].keys);
            continue;
        }
        letters[i] = Letters(i < texts.size() ? texts[i] : std::wstring());
        ++firstCount[letters[i][0]];
    }
    // Tips that share a first letter all get two letters, as none may be a prefix of another.
    for (size_t i = 0; i < tips.size(); ++i) {
        if (!tips[i].keys.empty()) continue;
        tips[i].keys = FirstFree(letters[i], firstCount[letters[i][0]] == 1, taken);
        taken.insert(tips[i].keys);
    }
}

void RibbonKeyTips::SetTips(std::vector<RibbonKeyTip> tips, const std::vector<std::wstring>& texts)
{
    m_tips = std::move(tips);
    AssignMissingKeys(m_tips, texts);
    m_shown = true;
    m_typed.clear();
    m_bar.KeyTipsChanged();
}

void RibbonKeyTips::ShowTop()
{
    std::vector<std::wstring> texts;
    std::vector<RibbonKeyTip> tips = m_bar.CollectTopKeyTips(texts);
    m_category = nullptr;
    m_menus.clear();
    m_chosen = nullptr;
    SetTips(std::move(tips), texts);
}

void RibbonKeyTips::ShowCategory(RibbonCategory& category)
{
    std::vector<std::wstring> texts;
    std::vector<RibbonKeyTip> tips = m_bar.CollectCategoryKeyTips(category, texts);
    m_category = &category;
    m_menus.clear();
    SetTips(std::move(tips), texts);
}

void RibbonKeyTips::ShowMenu(RibbonElement& owner)
{
    m_menus.push_back(&owner);
    CollectMenuTips();
}

void RibbonKeyTips::CollectMenuTips()
{
    std::vector<std::wstring> texts;
    std::vector<RibbonKeyTip> tips = m_bar.CollectMenuKeyTips(*m_menus.back(), texts);
    SetTips(std::move(tips), texts);
}

void RibbonKeyTips::Hide()
{
    const bool wasShown = m_shown;
    m_shown = false;
    m_category = nullptr;
    m_menus.clear();
    m_typed.clear();
    m_tips.clear();
    if (wasShown) m_bar.KeyTipsChanged();
}

bool RibbonKeyTips::Back()
{
    if (!m_typed.empty()) {
        m_typed.clear();
    } else if (!m_menus.empty()) {
        m_menus.pop_back();
        if (!m_menus.empty()) CollectMenuTips();
        else if (m_category) ShowCategory(*m_category);
        else ShowTop();
    } else if (m_category) {
        ShowTop();
    } else {
        Hide();
    }
    return m_shown;
}

void RibbonKeyTips::Forget(const RibbonElement& element)
{
    if (m_chosen == &element) m_chosen = nullptr;
    const auto opened = [&](const RibbonElement* owner) {
        return std::find(m_menus.begin(), m_menus.end(), owner) != m_menus.end();
    };
    // An open menu shows its owner's items: it closes when any of them goes.
    if (opened(&element) || opened(element.GetParentElement())) {
        Hide();
        return;
    }
    // Elsewhere the element's badge goes alone (the toolbar's copies are made anew by every layout).
    m_tips.erase(std::remove_if(m_tips.begin(), m_tips.end(), [&](const RibbonKeyTip& tip) { return tip.element == &element; }),
                 m_tips.end());
}

std::vector<RibbonKeyTip> RibbonKeyTips::GetVisibleTips() const
{
    // Tabs a narrow ribbon has no room for have no place on the ribbon; their badges show once
    // their first key is typed.
    std::vector<RibbonKeyTip> visible;
    for (const auto& tip : m_tips) {
        const bool placed = tip.element ? !tip.element->GetRect().IsEmpty()
                                        : !tip.category || !tip.category->GetTabRect().IsEmpty();
        if (StartsWith(tip.keys, m_typed) && (placed || !m_typed.empty())) visible.push_back(tip);
    }
    return visible;
}

RibbonKeyTipResult RibbonKeyTips::OnChar(wchar_t c)
{
    if (!m_shown) return RibbonKeyTipResult::Ignored;
    const std::wstring typed = m_typed + static_cast<wchar_t>(std::towupper(c));
    const RibbonKeyTip* exact = nullptr;
    bool longer = false;
    for (const auto& tip : m_tips) {
        if (!StartsWith(tip.keys, typed)) continue;
        if (tip.keys == typed) exact = &tip;
        else longer = true;
    }
    if (exact && !longer) return Choose(*exact);
    if (!exact && !longer) return RibbonKeyTipResult::Ignored;
    // Given keys may be prefixes of others (Z and ZM); the shorter waits for Enter.
    m_typed = typed;
    return RibbonKeyTipResult::Narrowed;
}

RibbonKeyTipResult RibbonKeyTips::ChooseTyped()
{
    for (const auto& tip : m_tips)
        if (!m_typed.empty() && tip.keys == m_typed) return Choose(tip);
    return RibbonKeyTipResult::Ignored;
}

RibbonKeyTipResult RibbonKeyTips::ChooseItem(RibbonElement& item)
{
    if (m_menus.empty()) return RibbonKeyTipResult::Ignored;
    for (const auto& tip : m_tips)
        if (tip.element == &item) return Choose(tip);
    return RibbonKeyTipResult::Ignored;
}

RibbonKeyTipResult RibbonKeyTips::Choose(const RibbonKeyTip& tip)
{
    if (tip.category) {
        RibbonCategory& category = *tip.category;
        m_bar.SetActiveCategory(&category);
        ShowCategory(category);
        return RibbonKeyTipResult::CategoryOpened;
    }
    if (tip.element && tip.element->IsEnabled() && OpensMenu(tip)) {
        ShowMenu(*tip.element);
        return RibbonKeyTipResult::MenuOpened;
    }
    m_chosen = tip.element;
    const bool menuKeys = tip.menu;
    Hide();
    if (!m_chosen || !m_chosen->IsEnabled()) return RibbonKeyTipResult::Closed;
    if (menuKeys) return RibbonKeyTipResult::DropDown;
    const RibbonClickAction action = m_chosen->OnClick(m_chosen->GetRect().Centre());
    if (action == RibbonClickAction::DropDown) return RibbonKeyTipResult::DropDown;
    if (action == RibbonClickAction::Command) {
        m_chosen->NotifyCommand();
        return RibbonKeyTipResult::Executed;
    }
    return RibbonKeyTipResult::Closed;
}

}  // namespace vx::ribbon
