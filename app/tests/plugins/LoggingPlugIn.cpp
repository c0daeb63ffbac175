// A test plug-in that writes each call it gets, as "<tag> <event>", to the file that
// VX_TEST_PLUGIN_LOG names. Compile definitions choose its name, its handshake answer, the table
// it publishes or looks up, and whether its init raises or it fills the information cabinet.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"

// Two steps are needed: pasting L directly would join it to the macro's name instead of the text
// it expands to.
#define TEST_WIDEN_TEXT(text) L##text
#define TEST_WIDE(text) TEST_WIDEN_TEXT(text)
#define TEST_PLUGIN_WIDE_TAG TEST_WIDE(TEST_PLUGIN_TAG)

namespace {

constexpr ASInt32 kAnswer = 42;

void Log(const std::string& event)
{
    const char* path = std::getenv("VX_TEST_PLUGIN_LOG");
    if (!path) return;
    // Opened for appending and closed again for each event, so that lines already written survive
    // a crash and several plug-ins can share one log.
    if (FILE* file = std::fopen(path, "a")) {
        std::fprintf(file, "%s %s\n", TEST_PLUGIN_TAG, event.c_str());
        std::fclose(file);
    }
}

// Logs when the library is freed.
struct FreeWitness {
    // Runs as a static destructor, so also at process exit if the library is still loaded then.
    ~FreeWitness() { Log("freed"); }
} gFreeWitness;

ASInt32 Answer() { return kAnswer; }
using AnswerProc = ASInt32 (*)();
const HFTEntry kTableEntries[] = {reinterpret_cast<HFTEntry>(&Answer)};

ASInt32 Handshake()
{
    Log("handshake");
    return TEST_HANDSHAKE_RESULT;
}

ASInt32 ExportHFTs()
{
    Log("export");
    PIExportHFT();
    return 1;
}

ASInt32 ImportHFTs()
{
    Log("import");
#ifdef TEST_IMPORT_TABLE
    ASUns32 version = 0;
    const Atom name = VX_ENTRY(gCoreHFT, Core_AtomFromString)(TEST_IMPORT_TABLE);
    HFT table = VX_ENTRY(gCoreHFT, Core_GetHFT)(name, &version);
    // Slot 1 is called as an AnswerProc without a check, so the table named must hold such a
    // function there. A table that is not found logs 0, which differs from the 42 of Answer.
    const ASInt32 answer = table ? reinterpret_cast<AnswerProc>(table[1])() : 0;
    Log(std::string("found ") + TEST_IMPORT_TABLE + " " + std::to_string(answer));
#endif
    return 1;
}

ASInt32 Init()
{
    Log("init");
#ifdef TEST_RAISE_IN_INIT
    // The event is logged before the error is raised, so the log shows that init was entered.
    VX_ENTRY(gCoreHFT, Core_RaiseError)(0x40000001, __FILE__, __LINE__, __func__);
#endif
    return 1;
}

ASInt32 Unload()
{
    Log("unload");
    return 1;
}

Atom GetName() { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(TEST_PLUGIN_NAME); }

#ifdef TEST_NO_INFO
// A build without information gives the host a null pointer in this place of the definition.
constexpr PIFillInfoCabProc kFillInfoCab = nullptr;
#else
void PutText(Cab info, const char* key, const wchar_t* text)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutText)(info, key, VX_ENTRY(gASExtraHFT, ASExtra_TextFromUnicode)(text, 0));
}

void FillInfoCab(Cab info)
{
    Log("info");
    // Adjacent wide literals join at compile time: a tag of "A" gives "A plug-in".
    PutText(info, "PluginName", TEST_PLUGIN_WIDE_TAG L" plug-in");
    PutText(info, "PluginDescription", L"Logs its calls");
    PutText(info, "PluginLink", L"https://example.org/" TEST_PLUGIN_WIDE_TAG);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(info, "PluginIconID", 7);
}
constexpr PIFillInfoCabProc kFillInfoCab = &FillInfoCab;
#endif

}  // namespace

const PluginDefinition& ThisPlugin()
{
#ifdef TEST_OWN_TABLE
    constexpr const char* table = TEST_OWN_TABLE;
#else
    constexpr const char* table = nullptr;
#endif
    // Built on the first call and kept, so the reference stays valid for as long as the library is
    // loaded. The entries are passed even when the table name is null.
    static const PluginDefinition plugin{{&Handshake, &Init, &Unload, &ExportHFTs, &ImportHFTs, &GetName, kFillInfoCab},
                                         table, kTableEntries};
    return plugin;
}
