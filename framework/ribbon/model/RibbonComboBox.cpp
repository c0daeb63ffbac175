/*
 * Adds a list of items and a drop arrow to the edit element. Selecting an item records its index
 * and copies its text into the edit text, which the base class draws. Selection by the program
 * stays silent, while OnSelectItem, the path for the user's pick, also fires the command. The
 * arrow is cut from the right end of the edit rectangle, and drawing, text area and click test all
 * take it from GetDropButtonRect.
 */
#include "RibbonComboBox.h"

#include <algorithm>
#include <cwctype>

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kDropButtonWidth = 14;

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    // std::equal reads as many characters from the text as the prefix has, so a shorter text must
    // be turned away first.
    if (prefix.size() > text.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

}  // namespace

RibbonComboBox::RibbonComboBox(std::uint32_t id, bool hasEdit, int width, const std::wstring& label, int smallImage,
                               bool sorted)
    : RibbonCloneable(id, width, label, smallImage), m_hasEdit(hasEdit), m_sorted(sorted)
{
}

// Returns the index the item ended up at. In a sorted list that is its place by case-sensitive
// order, after any equal texts; otherwise it is the end.
int RibbonComboBox::AddItem(const std::wstring& text, std::uintptr_t data)
{
    auto at = m_items.end();
    if (m_sorted)
        at = std::upper_bound(m_items.begin(), m_items.end(), text,
                              [](const std::wstring& t, const Item& item) { return t < item.text; });
    // Taken before the insert, which invalidates the iterator.
    const int index = static_cast<int>(at - m_items.begin());
    m_items.insert(at, Item{text, data});
    // Keeps the same item selected when the new one lands at or before it: with "A" and "C" and
    // "C" selected at 1, adding "B" at 1 moves the selection to 2. With no selection, -1 stays -1.
    if (m_curSel >= index) ++m_curSel;
    return index;
}

// The pointer goes into the vector, so adding or removing items can invalidate it.
const RibbonComboBox::Item* RibbonComboBox::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? &m_items[static_cast<size_t>(index)] : nullptr;
}

// Returns 0 for an index out of range, which looks the same as an item whose data is 0.
std::uintptr_t RibbonComboBox::GetItemData(int index) const
{
    const Item* item = GetItem(index);
    return item ? item->data : 0;
}

void RibbonComboBox::RemoveAllItems()
{
    m_items.clear();
    m_curSel = -1;
    SetEditText({});
}

// Matches the whole text with case; among duplicates the first wins.
int RibbonComboBox::FindItem(const std::wstring& text) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[static_cast<size_t>(i)].text == text) return i;
    return -1;
}

// An index out of range returns false and leaves both selection and text as they were.
bool RibbonComboBox::SelectItem(int index)
{
    const Item* item = GetItem(index);
    if (!item) return false;
    m_curSel = index;
    SetEditText(item->text);
    return true;
}

// A text that isn't found gives -1, which the index overload rejects.
bool RibbonComboBox::SelectItem(const std::wstring& text) { return SelectItem(FindItem(text)); }

bool RibbonComboBox::SelectItemByData(std::uintptr_t data)
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_items[static_cast<size_t>(i)].data == data) return SelectItem(i);
    return false;
}

int RibbonComboBox::FindCompletion(const std::wstring& prefix) const
{
    // An empty prefix would match the first item, so it is refused before the search.
    if (prefix.empty()) return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (StartsWithNoCase(m_items[static_cast<size_t>(i)].text, prefix)) return i;
    return -1;
}

void RibbonComboBox::OnSelectItem(int index)
{
    // Picking the item that is already selected fires the command again; only an invalid index
    // does not.
    if (SelectItem(index)) NotifyCommand();
}

void RibbonComboBox::CopyFrom(const RibbonElement& source)
{
    // The base copies the edit text, and the items and index follow below, so text and selection
    // stay in step in the copy.
    RibbonEdit::CopyFrom(source);
    const auto* combo = dynamic_cast<const RibbonComboBox*>(&source);
    if (!combo) return;
    m_hasEdit = combo->m_hasEdit;
    m_sorted = combo->m_sorted;
    m_items = combo->m_items;
    m_curSel = combo->m_curSel;
    m_dropDownHeight = combo->m_dropDownHeight;
    m_resizable = combo->m_resizable;
    m_autoComplete = combo->m_autoComplete;
}

// The arrow lies inside the edit width, so it needs no extra room.
RibbonSize RibbonComboBox::GetIntermediateSize(RibbonCanvas& canvas) { return RibbonEdit::GetIntermediateSize(canvas); }

RibbonRect RibbonComboBox::GetDropButtonRect() const
{
    const RibbonRect edit = GetEditRect();
    return {edit.right - kDropButtonWidth, edit.top, edit.right, edit.bottom};
}

// The base class draws its text in this rectangle, so the text ends where the arrow begins.
RibbonRect RibbonComboBox::GetFieldRect() const
{
    RibbonRect field = GetEditRect();
    field.right = GetDropButtonRect().left;
    return field;
}

void RibbonComboBox::OnDraw(RibbonCanvas& canvas)
{
    RibbonEdit::OnDraw(canvas);
    if (GetRect().IsEmpty()) return;
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnDrawComboDropButton(canvas, GetDropButtonRect(), IsHighlighted() || IsDroppedDown(), IsEnabled());
}

// Without an edit part, a click anywhere on the element, label included, drops the list.
RibbonClickAction RibbonComboBox::OnClick(RibbonPoint point)
{
    if (!IsEnabled()) return RibbonClickAction::None;
    // With an edit part only the arrow drops the list; the field itself takes the typing.
    if (m_hasEdit && !GetDropButtonRect().Contains(point)) return RibbonClickAction::None;
    return RibbonClickAction::DropDown;
}

}  // namespace vx::ribbon
