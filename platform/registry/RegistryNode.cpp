/*
 * Holds a key as a tree of named values and subkeys, searched linearly by names that ignore case.
 * New entries go to the end, so the order of creation is kept. Find methods return null for what
 * is absent, while Open methods create it; the path versions apply the same step once for each
 * name in the path. An empty path means the key itself.
 */
#include "RegistryNode.h"

#include <algorithm>
#include <utility>

#include "RegistryPath.h"

namespace vx {

namespace {

// Items is deduced as const or not from the caller, so one search serves both the lookups and the
// changes.
template <typename Items, typename NameOf>
auto FindByName(Items& items, std::wstring_view name, NameOf nameOf)
{
    return std::ranges::find_if(items, [&](const auto& item) { return RegistryPath::SameName(nameOf(item), name); });
}

const std::wstring& ValueName(const RegistryNamedValue& value) { return value.name; }

const std::wstring& KeyName(const RegistryNode& key) { return key.Name(); }

template <typename Items, typename NameOf>
bool EraseByName(Items& items, std::wstring_view name, NameOf nameOf)
{
    const auto found = FindByName(items, name, nameOf);
    if (found == items.end())
        return false;
    items.erase(found);
    return true;
}

}  // namespace

const RegistryValue* RegistryNode::FindValue(std::wstring_view name) const
{
    const auto found = FindByName(m_values, name, ValueName);
    return found == m_values.end() ? nullptr : &found->value;
}

// An existing value keeps its place and the spelling of its name; only the data is replaced.
// Setting "PATH" over "Path" leaves "Path".
void RegistryNode::SetValue(std::wstring_view name, RegistryValue value)
{
    const auto found = FindByName(m_values, name, ValueName);
    if (found != m_values.end())
        found->value = std::move(value);
    else
        m_values.push_back({std::wstring(name), std::move(value)});
}

bool RegistryNode::RemoveValue(std::wstring_view name) { return EraseByName(m_values, name, ValueName); }

const RegistryNode* RegistryNode::FindSubKey(std::wstring_view name) const
{
    const auto found = FindByName(m_subKeys, name, KeyName);
    return found == m_subKeys.end() ? nullptr : &*found;
}

RegistryNode* RegistryNode::FindSubKey(std::wstring_view name)
{
    // Casting const away is sound because this object isn't const here; the const overload only
    // does the search.
    return const_cast<RegistryNode*>(std::as_const(*this).FindSubKey(name));
}

RegistryNode& RegistryNode::OpenSubKey(std::wstring_view name)
{
    if (RegistryNode* existing = FindSubKey(name))
        return *existing;
    return m_subKeys.emplace_back(std::wstring(name));
}

bool RegistryNode::RemoveSubKey(std::wstring_view name) { return EraseByName(m_subKeys, name, KeyName); }

const RegistryNode* RegistryNode::FindPath(std::wstring_view path) const
{
    const RegistryNode* key = this;
    for (std::wstring_view name : RegistryPath::Split(path)) {
        key = key->FindSubKey(name);
        if (!key)
            return nullptr;
    }
    return key;
}

RegistryNode* RegistryNode::FindPath(std::wstring_view path)
{
    return const_cast<RegistryNode*>(std::as_const(*this).FindPath(path));
}

RegistryNode& RegistryNode::OpenPath(std::wstring_view path)
{
    RegistryNode* key = this;
    for (std::wstring_view name : RegistryPath::Split(path))
        key = &key->OpenSubKey(name);
    return *key;
}

// An empty path can't remove the key itself, so it clears its contents and succeeds even when
// there was nothing to clear.
bool RegistryNode::RemovePath(std::wstring_view path)
{
    const std::vector<std::wstring_view> names = RegistryPath::Split(path);
    if (names.empty()) {
        ReplaceContents(RegistryNode());
        return true;
    }
    // The names are views into the path, so the parent's path is what stands before the last name.
    const std::wstring_view last = names.back();
    // For SOFTWARE\Velox the last name starts at offset 9, which leaves "SOFTWARE\" as the parent
    // path; Split ignores the trailing separator. A path of one name leaves an empty parent path,
    // which finds this key.
    RegistryNode* parent = FindPath(path.substr(0, static_cast<size_t>(last.data() - path.data())));
    return parent && parent->RemoveSubKey(last);
}

// Checks the names at every depth below this key but not its own, as ReplaceContents doesn't take
// that one over.
bool RegistryNode::HasStorableKeyNames() const
{
    return std::ranges::all_of(m_subKeys, [](const RegistryNode& key) {
        return RegistryPath::IsKeyName(key.m_name) && key.HasStorableKeyNames();
    });
}

// This key keeps its own name.
void RegistryNode::ReplaceContents(const RegistryNode& other)
{
    RegistryNode copy = other;  // other may live inside this key
    m_values = std::move(copy.m_values);
    m_subKeys = std::move(copy.m_subKeys);
}

}  // namespace vx
