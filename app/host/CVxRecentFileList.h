// The program's recent-file list: a web address is kept as it was given (without a user name
// or password in it) and shown by the part after its last "/"; a local file that the
// document-management plug-in ("WorkSite") claims is not kept. Documents and folders the user
// pinned are kept beside it, newest pin first, whatever falls off the recent entries. Written,
// the list leaves no entries past its length.
#pragma once

#include <vector>

#include "model/RecentFileList.h"

class CVxRecentFileList : public vx::fw::RecentFileList {
public:
    enum class PinKind { Document, Folder };

    static constexpr const wchar_t* kSection = L"Recent File List";
    static constexpr const wchar_t* kEntryFormat = L"File%d";
    static constexpr const wchar_t* kPinnedDocumentsSection = L"Pinned File List";
    static constexpr const wchar_t* kPinnedFoldersSection = L"Pinned Folder List";
    static constexpr int kDisplayLength = 30;
    static constexpr int kMaxPins = 50;

    explicit CVxRecentFileList(int size) : RecentFileList(0, kSection, kEntryFormat, size, kDisplayLength) {}

    void Add(const std::wstring& path) override;
    bool GetDisplayName(std::wstring& name, int index, const std::wstring& currentFolder,
                        bool atLeastName = true) const override;
    // The entry equal to the path goes; false when there is none.
    bool RemovePath(const std::wstring& path);

    // A new pin goes first; beyond kMaxPins the oldest pin goes.
    void SetPinned(PinKind kind, const std::wstring& path, bool pinned);
    bool IsPinned(PinKind kind, const std::wstring& path) const;
    const std::vector<std::wstring>& Pinned(PinKind kind) const { return m_pins[Index(kind)]; }

    void ReadList(vx::fw::SettingsStore& store) override;
    void WriteList(vx::fw::SettingsStore& store) const override;

    // The address without the "user:password@" part of its authority.
    static std::wstring WithoutUserInfo(const std::wstring& address);

private:
    static size_t Index(PinKind kind) { return kind == PinKind::Document ? 0 : 1; }
    static const wchar_t* SectionOf(size_t index) { return index == 0 ? kPinnedDocumentsSection : kPinnedFoldersSection; }
    static bool IsClaimedByWorkSite(const std::wstring& path);

    std::vector<std::wstring> m_pins[2];
};
