#include "RegistryFile.h"

#include "AtomicFile.h"
#include "FileLock.h"
#include "RegistryFormat.h"

namespace vx {

namespace {

constexpr char kDamagedCopyTag[] = ".damaged.";

}  // namespace

RegistryNode RegistryFile::Read() const
{
    if (location_.File().empty())
        return RegistryNode();
    const FileLock lock = FileLock::Shared(location_.LockFile());
    const std::optional<std::string> bytes = AtomicFile::Read(location_.File());
    return bytes ? RegistryFormat::Read(*bytes).root : RegistryNode();
}

bool RegistryFile::Update(const std::function<RegistryEdit(RegistryNode&)>& edit) const
{
    const std::filesystem::path& file = location_.File();
    if (file.empty() || !AtomicFile::CreateFolders(file.parent_path(), location_.FolderMode()))
        return false;
    const FileLock lock = FileLock::Exclusive(location_.LockFile(), location_.FileMode());
    if (!lock.Held())
        return false;
    const std::optional<std::string> bytes = AtomicFile::Read(file);
    if (!bytes)
        return false;
    RegistryFormat::Parsed current = RegistryFormat::Read(*bytes);
    const RegistryEdit result = edit(current.root);
    if (result != RegistryEdit::Changed)
        return result == RegistryEdit::Unchanged;
    if (current.damaged && !KeepDamagedCopy(*bytes))
        return false;
    return AtomicFile::Replace(file, RegistryFormat::Write(current.root), location_.FileMode());
}

bool RegistryFile::KeepDamagedCopy(std::string_view bytes) const
{
    return AtomicFile::WriteUnique(location_.File(), kDamagedCopyTag, bytes, location_.FileMode());
}

}  // namespace vx
