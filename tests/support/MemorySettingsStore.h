// A settings store of the framework (recent files, frame settings) in memory.
#pragma once

#include <map>
#include <utility>

#include "model/SettingsStore.h"

// Entries sit in one map keyed by the section and entry pair, so the same entry name in two
// sections gives two separate values.
class MemorySettingsStore : public vx::fw::SettingsStore {
public:
    std::optional<std::wstring> ReadString(const std::wstring& section, const std::wstring& entry) override
    {
        // An entry holding an empty text is found and returned as such; nullopt means the pair is
        // not in the map.
        auto it = values.find({section, entry});
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) override
    {
        values[{section, entry}] = value;
    }
    void DeleteEntry(const std::wstring& section, const std::wstring& entry) override
    {
        values.erase({section, entry});
    }

    std::map<std::pair<std::wstring, std::wstring>, std::wstring> values;
};
