#pragma once

#include <atomic>

#include "tables/PDModelTable.h"

// The flag word of a document (callers set and clear bits; every change through the core's
// entries sets "needs save") and what saving needs to know of the document's file.
class DocFlags {
public:
    ASInt32 Get() const { return m_bits; }
    void Set(ASInt32 bits) { m_bits |= bits; }
    void Clear(ASInt32 bits) { m_bits &= ~bits; }
    void MarkChanged() { Set(kPDDocNeedsSave); }

    // Whether the file on disk still starts with what MuPDF read, so that a section can be added.
    bool FileMatchesDocument() const { return m_fileMatches; }
    void FileRewritten() { m_fileMatches = false; }

private:
    std::atomic<ASInt32> m_bits{0};
    std::atomic<bool> m_fileMatches{true};
};
