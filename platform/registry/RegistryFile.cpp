/*
 * Reads one registry root from its file and applies edits as a read, change and replace cycle
 * guarded by a separate lock file. Both directions go through Parse, which notes a damaged file in
 * a set shared by the whole process, and FoundDamaged looks it up there later. Update takes the
 * exclusive lock before it reads and keeps it until the replacement is done, so two updates that
 * hold the lock can't overwrite each other's result.
 */
#include "RegistryFile.h"

#include <filesystem>
#include <mutex>
#include <set>

#include "AtomicFile.h"

#include "FileLock.h"

namespace vx {

namespace {

constexpr char kDamagedCopyTag[] = ".damaged.";

// The files this process found damaged: once the first write replaced one, only this record says
// that its settings came from a damaged file.
struct DamagedFiles {
    std::mutex lock;
    std::set<std::filesystem::path> files;
};

DamagedFiles& Damaged()
{
    static DamagedFiles damaged;
    return damaged;
}

}  // namespace

RegistryNode RegistryFile::Read() const
{
    if (m_location.File().empty())
        return RegistryNode();
    const FileLock lock = FileLock::Shared(m_location.LockFile());
    const std::optional<std::string> bytes = AtomicFile::Read(m_location.File());
    return bytes ? Parse(*bytes).root : RegistryNode();
}

bool RegistryFile::Update(const std::function<RegistryEdit(RegistryNode&)>& edit) const
{
    const std::filesystem::path& file = m_location.File();
    if (file.empty() || !AtomicFile::CreateFolders(file.parent_path(), m_location.FolderMode()))
        return false;
    const FileLock lock = FileLock::Exclusive(m_location.LockFile(), m_location.FileMode());
    if (!lock.Held())
        return false;
    const std::optional<std::string> bytes = AtomicFile::Read(file);
    // Unreadable bytes end the update here: going on as if the root were empty would replace the
    // stored keys with the edit alone.
    if (!bytes)
        return false;
    RegistryFormat::Parsed current = Parse(*bytes);
    const RegistryEdit result = edit(current.root);
    if (result != RegistryEdit::Changed)
        return result == RegistryEdit::Unchanged;
    // The copy has to exist before Replace overwrites the damaged text. If it can't be written,
    // the update fails and the file stays as it is.
    if (current.damaged && !KeepDamagedCopy(*bytes))
        return false;
    return AtomicFile::Replace(file, RegistryFormat::Write(current.root), m_location.FileMode());
}

bool RegistryFile::FoundDamaged() const
{
    DamagedFiles& damaged = Damaged();
    const std::lock_guard guard(damaged.lock);
    return damaged.files.contains(m_location.File());
}

RegistryFormat::Parsed RegistryFile::Parse(std::string_view bytes) const
{
    RegistryFormat::Parsed parsed = RegistryFormat::Read(bytes);
    // The store never writes an empty file: one that is there and empty was cut short.
    std::error_code error;
    if (bytes.empty() && std::filesystem::exists(m_location.File(), error)) parsed.damaged = true;
    if (parsed.damaged) {
        DamagedFiles& damaged = Damaged();
        const std::lock_guard guard(damaged.lock);
        damaged.files.insert(m_location.File());
    }
    return parsed;
}

bool RegistryFile::KeepDamagedCopy(std::string_view bytes) const
{
    return AtomicFile::WriteUnique(m_location.File(), kDamagedCopyTag, bytes, m_location.FileMode());
}

}  // namespace vx
