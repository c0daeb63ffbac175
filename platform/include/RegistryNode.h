// One registry key in memory: its values and subkeys in the order they were first written.
// Names compare without regard to case and keep the case they were first written with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "RegistryNamedValue.h"

namespace vx {

class RegistryNode {
public:
    explicit RegistryNode(std::wstring name = {}) : m_name(std::move(name)) {}

    const std::wstring& Name() const { return m_name; }

    const std::vector<RegistryNamedValue>& Values() const { return m_values; }
    const RegistryValue* FindValue(std::wstring_view name) const;
    // An existing value keeps its place and the case of its name.
    void SetValue(std::wstring_view name, RegistryValue value);
    bool RemoveValue(std::wstring_view name);

    const std::vector<RegistryNode>& SubKeys() const { return m_subKeys; }
    const RegistryNode* FindSubKey(std::wstring_view name) const;
    RegistryNode* FindSubKey(std::wstring_view name);
    // The existing subkey, or a new one appended.
    RegistryNode& OpenSubKey(std::wstring_view name);
    bool RemoveSubKey(std::wstring_view name);

    // A path is "\"-separated subkey names below this key; empty names are skipped, so "" is this key.
    const RegistryNode* FindPath(std::wstring_view path) const;
    RegistryNode* FindPath(std::wstring_view path);
    RegistryNode& OpenPath(std::wstring_view path);
    // Removes the key at the path with everything below it; the empty path empties this key.
    bool RemovePath(std::wstring_view path);

    // Takes the values and subkeys of another key; the name stays.
    void ReplaceContents(const RegistryNode& other);
    bool IsEmpty() const { return m_values.empty() && m_subKeys.empty(); }
    // Every subkey below has a name that can be stored: not empty and without "\".
    bool HasStorableKeyNames() const;

    friend bool operator==(const RegistryNode&, const RegistryNode&) = default;

private:
    std::wstring m_name;
    std::vector<RegistryNamedValue> m_values;
    std::vector<RegistryNode> m_subKeys;
};

}  // namespace vx
