#include "RegistryNode.h"

#include <algorithm>
#include <utility>

#include "RegistryPath.h"

namespace vx {

namespace {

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
    const auto found = FindByName(values_, name, ValueName);
    return found == values_.end() ? nullptr : &found->value;
}

void RegistryNode::SetValue(std::wstring_view name, RegistryValue value)
{
    const auto found = FindByName(values_, name, ValueName);
    if (found != values_.end())
        found->value = std::move(value);
    else
        values_.push_back({std::wstring(name), std::move(value)});
}

bool RegistryNode::RemoveValue(std::wstring_view name) { return EraseByName(values_, name, ValueName); }

const RegistryNode* RegistryNode::FindSubKey(std::wstring_view name) const
{
    const auto found = FindByName(subKeys_, name, KeyName);
    return found == subKeys_.end() ? nullptr : &*found;
}

RegistryNode* RegistryNode::FindSubKey(std::wstring_view name)
{
    return const_cast<RegistryNode*>(std::as_const(*this).FindSubKey(name));
}

RegistryNode& RegistryNode::OpenSubKey(std::wstring_view name)
{
    if (RegistryNode* existing = FindSubKey(name))
        return *existing;
    return subKeys_.emplace_back(std::wstring(name));
}

bool RegistryNode::RemoveSubKey(std::wstring_view name) { return EraseByName(subKeys_, name, KeyName); }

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

bool RegistryNode::RemovePath(std::wstring_view path)
{
    const std::vector<std::wstring_view> names = RegistryPath::Split(path);
    if (names.empty()) {
        ReplaceContents(RegistryNode());
        return true;
    }
    // The names are views into the path, so the parent's path is what stands before the last name.
    const std::wstring_view last = names.back();
    RegistryNode* parent = FindPath(path.substr(0, static_cast<size_t>(last.data() - path.data())));
    return parent && parent->RemoveSubKey(last);
}

bool RegistryNode::HasStorableKeyNames() const
{
    return std::ranges::all_of(subKeys_, [](const RegistryNode& key) {
        return RegistryPath::IsKeyName(key.name_) && key.HasStorableKeyNames();
    });
}

void RegistryNode::ReplaceContents(const RegistryNode& other)
{
    RegistryNode copy = other;  // other may live inside this key
    values_ = std::move(copy.values_);
    subKeys_ = std::move(copy.subKeys_);
}

}  // namespace vx
