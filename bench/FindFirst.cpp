// The program's first search of a run as a process of its own: starts the core as the program
// does, opens the document, searches every page for a word and ends. Writes to the result file
// the milliseconds of the search itself, the resident memory with the document open and the
// peak of the process (megabytes), one `name value` a line.
//   vx_find_first DOCUMENT WORD RESULT_FILE
#include <chrono>
#include <fstream>
#include <string>

#include <unistd.h>

#include "BenchCore.h"
#include "ChildProgram.h"
#include "Utf8.h"

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    BenchCore core;
    const HFTCell& pd = core.pdModel;
    const PDDoc doc = core.Open(argv[1]);
    if (!doc) return 1;
    const int pages = VX_ENTRY(pd, PDModel_DocGetNumPages)(doc);
    const double openMegabytes = ChildProgram::StatusMegabytes(getpid(), "VmRSS");
    const auto start = std::chrono::steady_clock::now();
    const std::wstring word = vx::Utf8::ToWide(argv[2], vx::Utf8Policy::Replace);
    const PDTextSearch search = VX_ENTRY(pd, PDModel_TextSearchCreate)(doc, 0, pages - 1, word.c_str(), 0);
    PDText found = nullptr;
    int matches = 0;
    while (VX_ENTRY(pd, PDModel_TextSearchFindNext)(doc, search, &found, nullptr, nullptr, nullptr, nullptr) && found) {
        ++matches;
        VX_ENTRY(pd, PDModel_PDTextDestroy)(found);
        found = nullptr;
    }
    const double searchMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    VX_ENTRY(pd, PDModel_TextSearchDestroy)(doc, search);
    std::ofstream(argv[3]) << "search_ms " << searchMs << "\nopen_mb " << openMegabytes << "\npeak_mb "
                           << ChildProgram::StatusMegabytes(getpid(), "VmHWM") << "\nmatches " << matches << "\n";
    VX_ENTRY(pd, PDModel_DocClose)(doc);
    return 0;
}
