// The program's recent-file list: a web address is kept as it was given (without a user name
// or password in it) and shown by the part after its last "/"; a local file that the
// document-management plug-in ("WorkSite") claims is not kept.
#pragma once

#include "model/RecentFileList.h"

class CVxRecentFileList : public vx::fw::RecentFileList {
public:
    static constexpr const wchar_t* kSection = L"Recent File List";
    static constexpr const wchar_t* kEntryFormat = L"File%d";
    static constexpr int kDisplayLength = 30;

    explicit CVxRecentFileList(int size) : RecentFileList(0, kSection, kEntryFormat, size, kDisplayLength) {}

    void Add(const std::wstring& path) override;
    bool GetDisplayName(std::wstring& name, int index, const std::wstring& currentFolder,
                        bool atLeastName = true) const override;

    // The address without the "user:password@" part of its authority.
    static std::wstring WithoutUserInfo(const std::wstring& address);

private:
    static bool IsClaimedByWorkSite(const std::wstring& path);
};
