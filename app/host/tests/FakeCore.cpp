// A core library that serves dummy tables: with FAKE_CORE_ROOT_FORM it exports every start-up
// function, without it only ProvideCoreHFT.
#include <cstring>

#include "FakeCoreReport.h"
#include "tables/CoreTable.h"

// C linkage keeps the plain names that dlsym looks for, and default visibility exports them even
// from a build that hides symbols.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Differs from the 0x60000 and 0x70000 the tests expect elsewhere, so a version that came from a
// lookup can be told apart.
constexpr ASUns32 kFakeVersion = 0x12345;
// Every table the fake serves by name; "PDSWrite" is left out to show a table the core lacks.
const char* const kServedNames[] = {"AS", "COS", "PDModel", "PDFEditRead", "PDFEditWrite", "PDSysFont",
                                    "PageContent", "ASExtra", "AVExtra", "ZevaDori", "WIN", "FDF", "PDSRead"};

FakeCoreReport gReport;
std::vector<std::string> gAtomNames;
// Only the addresses matter: each row is a distinct table that a test can recognise in a cell.
HFTEntry gDummyTables[kBlockSize][2];
HFTEntry gCoreTable[std::size(kCoreTableSlots) + 1];
HFT gBlock[kBlockSize];

// An atom is the text's index in the list, so the first text gets 0 and a repeated text gets its
// old number again.
Atom AtomFromString(const char* text)
{
    for (size_t i = 0; i < gAtomNames.size(); ++i)
        if (gAtomNames[i] == text) return i;
    gAtomNames.push_back(text);
    return gAtomNames.size() - 1;
}

HFT GetHFT(Atom name, ASUns32* version)
{
    const std::string& text = gAtomNames.at(name);
    // Recorded before the search, so a lookup that finds nothing is in the report too.
    gReport.lookups.push_back({text, version != nullptr});
    auto found = gReport.tables.find(text);
    HFT table = found == gReport.tables.end() ? nullptr : found->second;
    if (version) *version = table ? kFakeVersion : 0;
    return table;
}

void Prepare()
{
    // The core table pointer doubles as the mark that everything is filled.
    if (gReport.coreTable) return;
    gCoreTable[Core_GetHFT_Slot] = reinterpret_cast<HFTEntry>(&GetHFT);
    gCoreTable[Core_AtomFromString_Slot] = reinterpret_cast<HFTEntry>(&AtomFromString);
    gReport.coreTable = gCoreTable;
    for (size_t i = 0; i < std::size(kServedNames); ++i) gReport.tables[kServedNames[i]] = gDummyTables[i];
    for (int i = 0; i < kBlockSize; ++i) gBlock[i] = gDummyTables[i];
    // Has to follow the loop, which put a dummy table at this index as well.
    gBlock[kBlockCore] = gCoreTable;
    gReport.block = gBlock;
}

}  // namespace

FAKE_EXPORT FakeCoreReport* FakeCoreGetReport()
{
    Prepare();
    return &gReport;
}

FAKE_EXPORT HFT* ProvideCoreHFT()
{
    Prepare();
    return gBlock;
}

#ifdef FAKE_CORE_ROOT_FORM
FAKE_EXPORT ASInt32 InitializeApp(VxCoreStartupRecord* record)
{
    ++gReport.initializeCalls;
    // Copied, because the record belongs to the caller and the report outlives the call.
    gReport.startupRecord = *record;
    return 7;
}

FAKE_EXPORT HFT ProvideCoreHFT2()
{
    Prepare();
    return gCoreTable;
}

FAKE_EXPORT ASInt32 TerminateApp(void* module)
{
    ++gReport.terminateCalls;
    gReport.terminatedModule = module;
    return 5;
}
#endif
