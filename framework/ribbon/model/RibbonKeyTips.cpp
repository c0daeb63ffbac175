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

std::wstring Letters(const std::wstring& text)
{
    std::wstring letters;
    for (wchar_t c : text)
        if (std::iswalnum(c)) letters += static_cast<wchar_t>(std::towupper(c));
    return letters.empty() ? std::wstring(L"X") : letters;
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

void RibbonKeyTips::ShowTop()
{
    std::vector<std::wstring> texts;
    m_tips = m_bar.CollectTopKeyTips(texts);
    AssignMissingKeys(m_tips, texts);
    m_shown = true;
    m_categoryLevel = false;
    m_typed.clear();
    m_chosen = nullptr;
}

void RibbonKeyTips::ShowCategory(RibbonCategory& category)
{
    std::vector<std::wstring> texts;
    m_tips = m_bar.CollectCategoryKeyTips(category, texts);
    AssignMissingKeys(m_tips, texts);
    m_shown = true;
    m_categoryLevel = true;
    m_typed.clear();
}

void RibbonKeyTips::Hide()
{
    m_shown = false;
    m_categoryLevel = false;
    m_typed.clear();
    m_tips.clear();
}

bool RibbonKeyTips::Back()
{
    if (!m_typed.empty()) m_typed.clear();
    else if (m_categoryLevel) ShowTop();
    else Hide();
    return m_shown;
}

std::vector<RibbonKeyTip> RibbonKeyTips::GetVisibleTips() const
{
    // Menu items, and tabs a narrow ribbon has no room for, have no place on the ribbon; their
    // badges show once their first key is typed.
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
    // Given keys may be prefixes of others (Z and ZJ); the shorter waits for Enter.
    m_typed = typed;
    return RibbonKeyTipResult::Narrowed;
}

RibbonKeyTipResult RibbonKeyTips::ChooseTyped()
{
    for (const auto& tip : m_tips)
        if (!m_typed.empty() && tip.keys == m_typed) return Choose(tip);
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
    m_chosen = tip.element;
    Hide();
    if (!m_chosen || !m_chosen->IsEnabled()) return RibbonKeyTipResult::Closed;
    if (tip.menu) return RibbonKeyTipResult::DropDown;
    const RibbonClickAction action = m_chosen->OnClick(m_chosen->GetRect().Centre());
    if (action == RibbonClickAction::DropDown) return RibbonKeyTipResult::DropDown;
    if (action == RibbonClickAction::Command) {
        m_chosen->NotifyCommand();
        return RibbonKeyTipResult::Executed;
    }
    return RibbonKeyTipResult::Closed;
}

}  // namespace vx::ribbon
