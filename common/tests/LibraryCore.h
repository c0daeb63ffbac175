// The real core in this test program as the common library meets it in a deliverable: the
// core's tables in the cells and a host table with the few host entries the library calls,
// to which a test adds its own. Around the core it keeps what the core cannot tell: how many
// texts, pages, page contents and streams the library holds, which streams it had encoded, how
// often it said a page's contents changed; and it can make the next text conversion fail. One
// at a time.
#pragma once

#include <string>
#include <vector>

#include "InProcessCore.h"
#include "ReplacedEntries.h"
#include "VxTableCells.h"
#include "tables/ViewerRecords.h"

class LibraryCore {
public:
    LibraryCore();
    ~LibraryCore();

    static Atom AtomOf(const char* text);
    // A new empty document of the core, closed with the core.
    PDDoc NewDoc();
    // The document in the file, opened as the program opens one; the caller closes it.
    static PDDoc Open(const std::string& path);
    static void SaveAs(PDDoc doc, const std::string& path);
    // The stream's data decoded.
    static std::string Decoded(CosObj stream);
    // A new last page of the document, a US-Letter one with no resources and no contents; its
    // dictionary.
    CosObj NewPage(PDDoc doc);
    // The guard blocks the library wrote.
    static const std::vector<std::string>& GuardBlocks() { return InProcessCore::GuardBlocks(); }

    int LiveTexts() const;
    int LivePages() const;
    int LivePageContents() const;
    int OpenStreams() const;
    int ContentsNotifications() const;
    // Whether the stream was made from bytes the core was to encode.
    bool WasEncoded(CosObj stream) const;
    void RaiseOnNextTextConversion(ASErrorCode code);

    // The host side.
    void SetApplicationName(const char* name);
    void SetLanguage(const char* code);
    Cab PreferenceCab() const;
    void SetFrontDoc(AVDoc doc, PDDoc pdDoc, const char* selectionType);
    int ClearedSelections() const;
    void SetAnnotHandler(const char* subtype, PDAnnotHandler handler);
    template <class Proc>
    void SetHostEntry(int slot, Proc proc)
    {
        m_host.at(static_cast<size_t>(slot)) = reinterpret_cast<HFTEntry>(proc);
    }
    // Without a host: the host table is unbound.
    void RemoveHost() { gZevaDoriHFT = HFTCell{}; }

private:
    void Count();
    void ServeHost();

    InProcessCore m_core;
    std::vector<HFTEntry> m_host;
    ReplacedEntries m_replaced;
};
