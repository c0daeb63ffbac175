// The core as the program starts it, for one fuzzing process: a private folder for its log,
// settings and files, and the tables the fuzz target drives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "StateFolder.h"
#include "VxHFT.h"
#include "VxTypes.h"

class CoreFuzzSession {
public:
    // MuPDF's memory limit while fuzzing: an input that needs more fails as on a user's machine
    // with the default, only sooner.
    static constexpr uint32_t kMemoryLimitMB = 64;
    // Pages drawn, read and inserted per input.
    static constexpr int kPagesRead = 3;

    static CoreFuzzSession& Get();

    // Opens the bytes as a document and walks it: pages drawn and read, outline, an insert of
    // its pages with their navigation into a new document, a full save.
    void Run(const uint8_t* data, size_t size);

private:
    CoreFuzzSession();

    ASPathName PathName(const std::string& path);
    void ReleasePathName(ASPathName pathName);
    void ReadPages(PDDoc doc);
    void DrawPage(PDPage page);
    void ReadText(PDPage page);
    void WalkOutline(PDDoc doc);
    void InsertInto(PDDoc source);
    void Save(PDDoc doc);

    StateFolder m_folder{"vx-fuzz"};
    std::string m_input;
    std::string m_output;
    HFTCell m_core;
    HFTCell m_as;
    HFTCell m_pdModel;
    HFTCell m_pageContent;
};
