// The real core in this test program as the common library meets it in a deliverable: the
// core's tables in the cells and a host table with the few host entries the library calls.
// Around the core it keeps what the core cannot tell: how many texts, pages, page contents
// and streams the library holds, which streams it had encoded, how often it said a page's
// contents changed; and it can make the next text conversion fail. One at a time.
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

    // A new empty document of the core, closed with the core.
    PDDoc NewDoc();
    // The document in the file, opened as the program opens one and closed with the core.
    PDDoc OpenDoc(const std::string& path);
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

private:
    void Count();
    void ServeHost();

    InProcessCore m_core;
    std::vector<HFTEntry> m_host;
    ReplacedEntries m_replaced;
};
