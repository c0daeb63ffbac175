// A file of the program's own fixed-size records: a signature, then a fixed-size block of the
// caller's (zero-padded), then the records. A file from
// elsewhere may be of any size: what lies beyond kMostRecords records is not read. Writing
// replaces the file in one atomic step, readable by the user only.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class FixedRecordFile {
public:
    static constexpr size_t kMostRecords = 4096;

    FixedRecordFile(std::wstring path, std::string_view signature, size_t blockBytes = 0)
        : m_path(std::move(path)), m_signature(signature), m_blockBytes(blockBytes)
    {
    }

    // The file's records appended, and its block when asked for; false when it cannot be opened.
    // A file with another signature has no records and an empty block.
    template <class Record>
    bool Read(std::vector<std::unique_ptr<Record>>& records, std::string* block = nullptr) const
    {
        return ReadBytes(sizeof(Record), block, [&records](const char* bytes) {
            auto record = std::make_unique<Record>();
            std::memcpy(static_cast<void*>(record.get()), bytes, sizeof(Record));
            records.push_back(std::move(record));
            return records.size() < kMostRecords;
        });
    }
    // Writes the block (cut to its size) and the records in the order given.
    template <class Record>
    void Write(const std::vector<const Record*>& records, std::string_view block = {}) const
    {
        std::string bytes;
        for (const Record* record : records) bytes.append(reinterpret_cast<const char*>(record), sizeof(Record));
        WriteBytes(block, bytes);
    }

private:
    // Hands each whole record to take while it answers true.
    bool ReadBytes(size_t recordSize, std::string* block, const std::function<bool(const char*)>& take) const;
    void WriteBytes(std::string_view block, const std::string& records) const;

    std::wstring m_path;
    std::string m_signature;
    size_t m_blockBytes;
};
