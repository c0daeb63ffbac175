/*
 * Offers typed reads and edits of one registry root by key path. Nothing is cached: each call
 * works out the location again and reads the file, so it sees what other processes have stored.
 * Reads search a private copy of the tree and return copies of what they find. Changes are passed
 * as a function to Edit, which runs it under the file's exclusive lock, and the value that
 * function returns decides whether the file is written and whether the call succeeds.
 */
#include "RegistryStore.h"

#include "RegistryFile.h"

namespace vx {

namespace {

// Refused makes the update return false, so deleting something that isn't there reports failure
// and leaves the file unwritten.
RegistryEdit ChangedIf(bool changed) { return changed ? RegistryEdit::Changed : RegistryEdit::Refused; }

// The accessor gives null when the value has another type, so a wrong type yields the fallback
// just as a missing value does: GetDWord on a string value returns the fallback.
template <typename T, const T* (RegistryValue::*Accessor)() const>
T TypedOr(const std::optional<RegistryValue>& value, T fallback)
{
    if (value) {
        if (const T* data = ((*value).*Accessor)())
            return *data;
    }
    return fallback;
}

}  // namespace

std::filesystem::path RegistryStore::FilePath() const { return RegistryLocation::For(m_root).File(); }

bool RegistryStore::FoundDamaged() const { return RegistryFile(RegistryLocation::For(m_root)).FoundDamaged(); }

RegistryNode RegistryStore::ReadRoot() const { return RegistryFile(RegistryLocation::For(m_root)).Read(); }

bool RegistryStore::Edit(const std::function<RegistryEdit(RegistryNode&)>& edit) const
{
    // A store that isn't writable fails before the folder or the lock file is touched.
    return m_writable && RegistryFile(RegistryLocation::For(m_root)).Update(edit);
}

std::optional<RegistryValue> RegistryStore::GetValue(std::wstring_view keyPath, std::wstring_view name) const
{
    const RegistryNode root = ReadRoot();
    const RegistryNode* key = root.FindPath(keyPath);
    const RegistryValue* value = key ? key->FindValue(name) : nullptr;
    // The value is copied out because the pointer leads into the local root, which is gone after
    // the return.
    return value ? std::optional(*value) : std::nullopt;
}

std::wstring RegistryStore::GetString(std::wstring_view keyPath, std::wstring_view name,
                                      std::wstring_view fallback) const
{
    return TypedOr<std::wstring, &RegistryValue::AsString>(GetValue(keyPath, name), std::wstring(fallback));
}

uint32_t RegistryStore::GetDWord(std::wstring_view keyPath, std::wstring_view name, uint32_t fallback) const
{
    return TypedOr<uint32_t, &RegistryValue::AsDWord>(GetValue(keyPath, name), fallback);
}

uint64_t RegistryStore::GetQWord(std::wstring_view keyPath, std::wstring_view name, uint64_t fallback) const
{
    return TypedOr<uint64_t, &RegistryValue::AsQWord>(GetValue(keyPath, name), fallback);
}

std::vector<uint8_t> RegistryStore::GetBinary(std::wstring_view keyPath, std::wstring_view name) const
{
    // A missing value, one of another type and stored empty data all come back as an empty vector;
    // GetValue tells them apart.
    return TypedOr<std::vector<uint8_t>, &RegistryValue::AsBinary>(GetValue(keyPath, name), {});
}

std::vector<std::wstring> RegistryStore::GetMultiString(std::wstring_view keyPath, std::wstring_view name) const
{
    return TypedOr<std::vector<std::wstring>, &RegistryValue::AsMultiString>(GetValue(keyPath, name), {});
}

bool RegistryStore::SetValue(std::wstring_view keyPath, std::wstring_view name, RegistryValue value) const
{
    return Edit([&](RegistryNode& root) {
        // Missing keys along the path are created. The file is written even when the same data was
        // already there.
        root.OpenPath(keyPath).SetValue(name, std::move(value));
        return RegistryEdit::Changed;
    });
}

bool RegistryStore::DeleteValue(std::wstring_view keyPath, std::wstring_view name) const
{
    return Edit([&](RegistryNode& root) {
        RegistryNode* key = root.FindPath(keyPath);
        return ChangedIf(key && key->RemoveValue(name));
    });
}

bool RegistryStore::KeyExists(std::wstring_view keyPath) const { return ReadRoot().FindPath(keyPath) != nullptr; }

bool RegistryStore::CreateKey(std::wstring_view keyPath) const
{
    return Edit([&](RegistryNode& root) {
        // An existing key counts as success without a write.
        if (root.FindPath(keyPath))
            return RegistryEdit::Unchanged;
        root.OpenPath(keyPath);
        return RegistryEdit::Changed;
    });
}

bool RegistryStore::DeleteTree(std::wstring_view keyPath) const
{
    // With an empty path this clears the whole root and keeps the file.
    return Edit([&](RegistryNode& root) { return ChangedIf(root.RemovePath(keyPath)); });
}

std::vector<std::wstring> RegistryStore::EnumSubKeys(std::wstring_view keyPath) const
{
    std::vector<std::wstring> names;
    if (const std::optional<RegistryNode> key = ReadTree(keyPath)) {
        for (const RegistryNode& subKey : key->SubKeys())
            names.push_back(subKey.Name());
    }
    return names;
}

std::vector<RegistryNamedValue> RegistryStore::EnumValues(std::wstring_view keyPath) const
{
    const std::optional<RegistryNode> key = ReadTree(keyPath);
    return key ? key->Values() : std::vector<RegistryNamedValue>();
}

std::optional<RegistryNode> RegistryStore::ReadTree(std::wstring_view keyPath) const
{
    const RegistryNode root = ReadRoot();
    const RegistryNode* key = root.FindPath(keyPath);
    return key ? std::optional(*key) : std::nullopt;
}

bool RegistryStore::ReplaceTree(std::wstring_view keyPath, const RegistryNode& tree) const
{
    // The names are checked first because a key name that is empty or holds a separator would be
    // written but refused by ReadKey, losing that key and its values on the next read.
    return tree.HasStorableKeyNames() && Edit([&](RegistryNode& root) {
        // Storing what is there already leaves the file alone.
        const RegistryNode* key = root.FindPath(keyPath);
        if (key && key->Values() == tree.Values() && key->SubKeys() == tree.SubKeys()) return RegistryEdit::Unchanged;
        root.OpenPath(keyPath).ReplaceContents(tree);
        return RegistryEdit::Changed;
    });
}

// False from the edit means nothing to store, not failure: the call still returns true. Keys that
// OpenPath added for it are then dropped with the tree in memory. True writes the file.
bool RegistryStore::EditKey(std::wstring_view keyPath, const std::function<bool(RegistryNode&)>& edit) const
{
    // The callback runs while the exclusive lock is held, so it should be short and shouldn't
    // start another edit of the same root.
    return Edit([&](RegistryNode& root) {
        return edit(root.OpenPath(keyPath)) ? RegistryEdit::Changed : RegistryEdit::Unchanged;
    });
}

}  // namespace vx
