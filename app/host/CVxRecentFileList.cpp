#include "CVxRecentFileList.h"

#include <stdexcept>

#include "CVxAVPathName.h"
#include "IsWebAddress.h"
#include "PlugInTableCells.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/PlugInTableEntries.h"

void CVxRecentFileList::Add(const std::wstring& path)
{
    if (IsWebAddress(path)) {
        InsertAtTop(WithoutUserInfo(path));
        return;
    }
    if (!IsClaimedByWorkSite(path)) RecentFileList::Add(path);
}

bool CVxRecentFileList::IsClaimedByWorkSite(const std::wstring& path)
{
    if (!gWorkSiteHFT.table) return false;
    bool claimed = false;
    QZ_GUARDED("CVxRecentFileList", "CVxRecentFileList::Add", [&] {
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
