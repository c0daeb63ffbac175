/*
 * Decides which paths enter the recent-file list, how they are shown, and which ones are pinned.
 * Add puts a web address at the top itself, drops a file the document-management plug-in claims,
 * and leaves other paths to the base class. Pins live in m_pins, one vector per kind, apart from
 * the recent entries. ReadList and WriteList carry both through the settings store under entry
 * names numbered from 1.
 */
#include "CVxRecentFileList.h"

#include <algorithm>
#include <stdexcept>

#include "CVxAVPathName.h"
#include "IsWebAddress.h"
#include "PlugInTableCells.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/StringFormat.h"
#include "tables/PlugInTableEntries.h"

void CVxRecentFileList::Add(const std::wstring& path)
{
    // Addresses are handled first, so the plug-in is not asked about them.
    if (IsWebAddress(path)) {
        InsertAtTop(WithoutUserInfo(path));
        return;
    }
    if (!IsClaimedByWorkSite(path)) RecentFileList::Add(path);
}

bool CVxRecentFileList::RemovePath(const std::wstring& path)
{
    for (int i = 0; i < Size() && !path.empty(); ++i)
        if ((*this)[i] == path) {
            Remove(i);
            return true;
        }
    return false;
}

bool CVxRecentFileList::IsClaimedByWorkSite(const std::wstring& path)
{
    if (!gWorkSiteHFT.table) return false;
    // Stays false when neither of the plug-in's dialogs is in use, so the file is then listed as
    // usual.
    bool claimed = false;
    QZ_LOG_AND_GO_ON("CVxRecentFileList", "CVxRecentFileList::Add", [&] {
        if (!VX_ENTRY(gWorkSiteHFT, WorkSite_UseOpenDialog)() && !VX_ENTRY(gWorkSiteHFT, WorkSite_UseSaveDialog)())
            return;
        const CVxAVPathName pathName(path);
        claimed = VX_ENTRY(gWorkSiteHFT, WorkSite_IsManagedFile)(pathName.Get()) != 0;
    });
    return claimed;
}

bool CVxRecentFileList::GetDisplayName(std::wstring& name, int index, const std::wstring& currentFolder,
                                       bool atLeastName) const
{
    if (index < 0 || index >= Size()) throw std::out_of_range("recent file index");
    const std::wstring& entry = (*this)[index];
    if (entry.empty()) return false;
    if (!IsWebAddress(entry)) return RecentFileList::GetDisplayName(name, index, currentFolder, atLeastName);
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole entry is shown.
    name = entry.substr(entry.rfind(L'/') + 1);
    return true;
}

std::wstring CVxRecentFileList::WithoutUserInfo(const std::wstring& address)
{
    const size_t scheme = address.find(L"://");
    if (scheme == std::wstring::npos) return address;
    const size_t authority = scheme + 3;
    const size_t end = address.find_first_of(L"/?#", authority);
    const size_t at = address.rfind(L'@', end == std::wstring::npos ? std::wstring::npos : end);
    if (at == std::wstring::npos || at < authority) return address;
    return address.substr(0, authority) + address.substr(at + 1);
}

void CVxRecentFileList::SetPinned(PinKind kind, const std::wstring& path, bool pinned)
{
    std::vector<std::wstring>& pins = m_pins[Index(kind)];
    // Removing the path first keeps it in the list at most once: pinning it again moves it to the
    // front, and unpinning needs nothing more.
    pins.erase(std::remove(pins.begin(), pins.end(), path), pins.end());
    if (pinned && !path.empty()) {
        pins.insert(pins.begin(), path);
        // One insertion can exceed the limit by one at most, so a single removal is enough.
        if (pins.size() > kMaxPins) pins.pop_back();
    }
    Changed();
}

bool CVxRecentFileList::IsPinned(PinKind kind, const std::wstring& path) const
{
    const std::vector<std::wstring>& pins = m_pins[Index(kind)];
    return std::find(pins.begin(), pins.end(), path) != pins.end();
}

void CVxRecentFileList::ReadList(vx::fw::SettingsStore& store)
{
    RecentFileList::ReadList(store);
    for (size_t kind = 0; kind < 2; ++kind) {
        m_pins[kind].clear();
        for (int i = 1; i <= kMaxPins; ++i) {
            const std::optional<std::wstring> path =
                store.ReadString(SectionOf(kind), vx::fw::StringFormat::Format(kEntryFormat, i));
            // Missing and empty entries are skipped, and a repeated path keeps its first, newer
            // place.
            if (path && !path->empty() && std::find(m_pins[kind].begin(), m_pins[kind].end(), *path) == m_pins[kind].end())
                m_pins[kind].push_back(*path);
        }
    }
}

void CVxRecentFileList::WriteList(vx::fw::SettingsStore& store) const
{
    RecentFileList::WriteList(store);
    // Entries past a list made shorter go, so that a longer list later does not bring them back.
    for (int i = Size() + 1;; ++i) {
        const std::wstring entry = vx::fw::StringFormat::Format(kEntryFormat, i);
        // With 3 entries in the list and File1 to File5 stored, File4 and File5 are deleted and
        // the loop ends at File6.
        if (!store.ReadString(kSection, entry)) break;
        store.DeleteEntry(kSection, entry);
    }
    for (size_t kind = 0; kind < 2; ++kind) {
        for (int i = 1; i <= kMaxPins; ++i) {
            const std::wstring entry = vx::fw::StringFormat::Format(kEntryFormat, i);
            // Pin slots are all visited up to kMaxPins, so stale ones go even when there is a gap
            // in the stored numbers.
            if (static_cast<size_t>(i) <= m_pins[kind].size())
                store.WriteString(SectionOf(kind), entry, m_pins[kind][static_cast<size_t>(i) - 1]);
            else
                store.DeleteEntry(SectionOf(kind), entry);
        }
    }
}
