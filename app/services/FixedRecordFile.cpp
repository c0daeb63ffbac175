/*
 * Reads and writes signature, block and records in one fixed order; reading stops at the first
 * part that is short or does not match, and writing builds the whole content in memory before the
 * old file is replaced.
 */
#include "FixedRecordFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>

#include "AtomicFile.h"
#include "NativePath.h"

bool FixedRecordFile::ReadBytes(size_t recordSize, std::string* block,
                                const std::function<bool(const char*)>& take) const
{
    if (block) block->clear();
    std::ifstream in(vx::NativePath::ToBytes(m_path), std::ios::binary);
    if (m_path.empty() || !in) return false;
    std::string head(m_signature.size(), '\0');
    if (!in.read(head.data(), static_cast<std::streamsize>(head.size())) || head != m_signature) return true;
    std::string blockBytes(m_blockBytes, '\0');
    if (!in.read(blockBytes.data(), static_cast<std::streamsize>(m_blockBytes))) return true;
    if (block) *block = blockBytes;
    std::string record(recordSize, '\0');
    // A trailing partial record fails the read and is dropped.
    while (in.read(record.data(), static_cast<std::streamsize>(recordSize)) && take(record.data())) {
    }
    return true;
}

void FixedRecordFile::WriteBytes(std::string_view block, const std::string& records) const
{
    if (m_path.empty()) return;
    std::string bytes = m_signature;
    bytes.append(block.substr(0, m_blockBytes));
    // With 16 block bytes and a 10-byte block, 6 zeros follow, so the records start where
    // ReadBytes expects them.
    bytes.append(m_blockBytes - std::min(block.size(), m_blockBytes), '\0');
    vx::AtomicFile::Replace(vx::NativePath::ToBytes(m_path), bytes + records, S_IRUSR | S_IWUSR);
}
