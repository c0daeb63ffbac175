// The registry of the program, its core and its plug-ins: keys of typed values under two roots,
// kept in one file per root that every process shares.
//
// Key paths are "\"-separated names below the root ("SOFTWARE\Velox\Zenit"); "" is the root itself.
// Names of keys and values compare without regard to case and keep the case they were first written
// with; the value with the empty name is the key's default value. Values and subkeys enumerate in the
// order they were first written. Every write is one atomic replacement of the root's file under a lock,
// so concurrent writers in any number of processes and threads lose nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RegistryNode.h"
#include "RegistryRoot.h"

namespace vx {

enum class RegistryEdit;

class RegistryStore {
public:
    // The program's view: LocalMachine is read-only.
    explicit RegistryStore(RegistryRoot root) : RegistryStore(root, root == RegistryRoot::CurrentUser) {}
    // The installer's (and tests') view: both roots can be written.
    static RegistryStore ForInstaller(RegistryRoot root) { return RegistryStore(root, true); }

    RegistryRoot Root() const { return m_root; }
    bool CanWrite() const { return m_writable; }
    std::filesystem::path FilePath() const;

    // Values. A missing key or value, or one of another type, gives the fallback.
    std::optional<RegistryValue> GetValue(std::wstring_view keyPath, std::wstring_view name) const;
    std::wstring GetString(std::wstring_view keyPath, std::wstring_view name, std::wstring_view fallback = {}) const;
    uint32_t GetDWord(std::wstring_view keyPath, std::wstring_view name, uint32_t fallback = 0) const;
    uint64_t GetQWord(std::wstring_view keyPath, std::wstring_view name, uint64_t fallback = 0) const;
    std::vector<uint8_t> GetBinary(std::wstring_view keyPath, std::wstring_view name) const;
    std::vector<std::wstring> GetMultiString(std::wstring_view keyPath, std::wstring_view name) const;
    // Creates the key and its parents when missing.
    bool SetValue(std::wstring_view keyPath, std::wstring_view name, RegistryValue value) const;
    // False when the value is missing.
    bool DeleteValue(std::wstring_view keyPath, std::wstring_view name) const;

    // Keys.
    bool KeyExists(std::wstring_view keyPath) const;
    // Creates the key and its parents; true when it exists afterwards.
    bool CreateKey(std::wstring_view keyPath) const;
    // Deletes the key with everything below it (for the root: everything in it); false when missing.
    bool DeleteTree(std::wstring_view keyPath) const;
    std::vector<std::wstring> EnumSubKeys(std::wstring_view keyPath) const;
    std::vector<RegistryNamedValue> EnumValues(std::wstring_view keyPath) const;

    // Whole subtrees in one read or one write.
    std::optional<RegistryNode> ReadTree(std::wstring_view keyPath) const;
    // Creates the key when missing and gives it exactly the tree's values and subkeys (the tree's own
    // name is not used; an existing key keeps its name and place). False, and nothing written, when a
    // subkey of the tree has an empty name or one with "\". A key that holds the tree already leaves
    // the file as it was.
    bool ReplaceTree(std::wstring_view keyPath, const RegistryNode& tree) const;
    // Lets the edit change the key (made when missing) in place under the file's lock: many values
    // in one atomic write. The edit returns whether it changed anything; nothing is written when not.
    bool EditKey(std::wstring_view keyPath, const std::function<bool(RegistryNode& key)>& edit) const;

    // Whether this process found the root's file damaged: what could be read of it was kept, the
    // rest is lost. Stays true after the first write has replaced the file.
    bool FoundDamaged() const;

private:
    RegistryStore(RegistryRoot root, bool writable) : m_root(root), m_writable(writable) {}

    RegistryNode ReadRoot() const;
    bool Edit(const std::function<RegistryEdit(RegistryNode&)>& edit) const;

    RegistryRoot m_root;
    bool m_writable;
};

}  // namespace vx
