#pragma once

#include <atomic>

#include "tables/PDModelTable.h"

namespace vx::core {

// The flag word of a document (callers set and clear bits; every change through the core's
// entries sets "needs save" and "changed since the recovery copy") and what saving needs to know of the document's file.
class DocFlags {
public:
    ASInt32 Get() const { return m_bits; }
    void Set(ASInt32 bits) { m_bits |= bits; }
    void Clear(ASInt32 bits) { m_bits &= ~bits; }
    void MarkChanged()
    {
        Set(kPDDocNeedsSave | kPDDocChangedSinceRecoveryCopy);
        ++m_changes;
    }
    // Counts the changes; what is worked out from the document goes by PdDocument::Edition.
    unsigned long Changes() const { return m_changes; }

    // Whether an incremental save may add a section: MuPDF writes one section per document,
    // after the bytes it read.
    bool CanAddSection() const { return m_canAddSection; }
    void NoMoreSections() { m_canAddSection = false; }
    // The document was read again from the file it was saved to.
    void SectionsAllowed() { m_canAddSection = true; }

private:
    std::atomic<ASInt32> m_bits{0};
    std::atomic<bool> m_canAddSection{true};
    std::atomic<unsigned long> m_changes{0};
};

}  // namespace vx::core
