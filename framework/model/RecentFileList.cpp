/*
 * Keeps recent paths in a row of slots created empty by the constructor, newest first, with unused
 * slots as empty texts. Add normalizes a path and hands it to InsertAtTop, which shifts the others
 * down and fires the change handler, as Remove does. ReadList and WriteList map each slot to a
 * numbered settings entry, and ReadList does not fire the handler.
 */
#include "model/RecentFileList.h"

#include <algorithm>
#include <filesystem>

#include "model/PathAbbreviation.h"
#include "model/StringFormat.h"
#include "NativePath.h"

namespace vx::fw {

RecentFileList::RecentFileList(int startIndex, std::wstring section, std::wstring entryFormat, int size,
                               int maxDisplayLength)
    : m_startIndex(startIndex),
      m_section(std::move(section)),
      m_entryFormat(std::move(entryFormat)),
      m_maxDisplayLength(maxDisplayLength),
      m_entries(std::max(size, 0))
{
}

// A relative path is resolved against the working directory at the time of the call.
void RecentFileList::Add(const std::wstring& path)
{
    if (path.empty() || m_entries.empty()) return;
    // Lexical only: a symlink stays the name the user opened.
    InsertAtTop(vx::NativePath::FromPath(std::filesystem::absolute(vx::NativePath::ToPath(path)).lexically_normal()));
}

void RecentFileList::InsertAtTop(const std::wstring& path)
{
    if (m_entries.empty()) return;
    auto found = std::find(m_entries.begin(), m_entries.end(), path);
    // Only the entries above the match, or above the last slot, move down: adding c to [a, b, c]
    // gives [c, a, b], while adding d gives [d, a, b].
    auto last = found == m_entries.end() ? m_entries.end() - 1 : found;
    std::move_backward(m_entries.begin(), last, last + 1);
    m_entries.front() = path;
    Changed();
}

// The index must lie in 0 to Size() - 1. The empty entry appended afterwards keeps the number of
// slots unchanged.
void RecentFileList::Remove(int index)
{
    m_entries.erase(m_entries.begin() + index);
    m_entries.emplace_back();
    Changed();
}

// When the result is false, name is left as it was.
bool RecentFileList::GetDisplayName(std::wstring& name, int index, const std::wstring& currentFolder,
                                    bool atLeastName) const
{
    const std::wstring& entry = m_entries.at(index);
    if (entry.empty()) return false;
    const std::filesystem::path path = vx::NativePath::ToPath(entry);
    std::wstring shown = entry;
    // Both folders are normalized so that spellings such as "/a/./b" and "/a/b" match.
    if (!currentFolder.empty() &&
        path.parent_path().lexically_normal() == vx::NativePath::ToPath(currentFolder).lexically_normal())
        shown = vx::NativePath::FromPath(path.filename());
    name = PathAbbreviation::Abbreviate(vx::NativePath::Shown(shown), m_maxDisplayLength, atLeastName);
    return true;
}

// Slot 0 with a start index of 0 is numbered 1.
std::wstring RecentFileList::EntryName(int index) const
{
    return StringFormat::Format(m_entryFormat.c_str(), index + m_startIndex + 1);
}

void RecentFileList::ReadList(SettingsStore& store)
{
    for (int i = 0; i < Size(); ++i) m_entries[i] = store.ReadString(m_section, EntryName(i)).value_or(L"");
}

void RecentFileList::WriteList(SettingsStore& store) const
{
    for (int i = 0; i < Size(); ++i) {
        // Deleting the entry of an empty slot keeps an old path from coming back at the next
        // ReadList.
        if (m_entries[i].empty())
            store.DeleteEntry(m_section, EntryName(i));
        else
            store.WriteString(m_section, EntryName(i), m_entries[i]);
    }
}

}  // namespace vx::fw
