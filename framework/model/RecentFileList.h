// The recent-file list: most recent first, persisted as one string per entry under a section.
// Derived lists change how entries are added and shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/SettingsStore.h"

namespace vx::fw {

class RecentFileList {
public:
    // entryFormat holds one "%d", numbered from startIndex + 1.
    RecentFileList(int startIndex, std::wstring section, std::wstring entryFormat, int size, int maxDisplayLength);
    virtual ~RecentFileList() = default;

    int Size() const { return static_cast<int>(m_entries.size()); }
    const std::wstring& operator[](int index) const { return m_entries.at(index); }

    // Makes the path absolute and moves it to the top; an equal entry moves rather than repeats.
    virtual void Add(const std::wstring& path);
    void Remove(int index);

    // False for an empty entry. The name is shortened to the display length; an entry in
    // currentFolder shows without its folder. Throws std::out_of_range for a bad index.
    virtual bool GetDisplayName(std::wstring& name, int index, const std::wstring& currentFolder,
                                bool atLeastName = true) const;

    virtual void ReadList(SettingsStore& store);
    virtual void WriteList(SettingsStore& store) const;

    // Called after each change of the entries, so that the list can be stored as it changes.
    void SetChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }

protected:
    void Changed()
    {
        if (m_changeHandler) m_changeHandler();
    }
    // Puts path at the top, dropping an entry equal to it or else the last one.
    void InsertAtTop(const std::wstring& path);
    std::vector<std::wstring>& Entries() { return m_entries; }

private:
    std::wstring EntryName(int index) const;

    int m_startIndex;
    std::wstring m_section;
    std::wstring m_entryFormat;
    int m_maxDisplayLength;
    std::vector<std::wstring> m_entries;
    std::function<void()> m_changeHandler;
};

}  // namespace vx::fw
