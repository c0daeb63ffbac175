/*
 * Defines the memory, table server and error string functions offered to other modules and puts
 * them, with matrix, file and stream functions, into one table. The functions keep no state of
 * their own: table and server calls go to the registry of the running CoreRuntime, and error text
 * goes to ErrorStrings. Fill enters the functions named here first and then lets the three file
 * areas add theirs to the same table.
 */
#include "ASTableEntries.h"

#include <cstdlib>

#include "files/ASFileEntries.h"
#include "files/ASFileSysEntries.h"
#include "files/ASStreamEntries.h"
#include "errors/CoreErrors.h"
#include "runtime/CoreRuntime.h"
#include "errors/EntryGuard.h"
#include "errors/ErrorStrings.h"
#include "runtime/TableFill.h"
#include "tables/ASTable.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

namespace {
// One allocator for every module: blocks cross between the core, the program and plug-ins.
void* AS_MemAlloc(ASSize size) { return std::malloc(size ? size : 1); }

// A size of 0 becomes 1, because realloc with size 0 may free the block and return null, which a
// caller could not tell from a failure. On a real failure the result is null and the old block
// stays valid.
void* AS_MemRealloc(void* block, ASSize size) { return std::realloc(block, size ? size : 1); }

// Takes blocks from the two functions above; a null block does nothing.
void AS_MemFree(void* block) { std::free(block); }

HFTServer AS_HFTProviderNew(const char* name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
                            void* clientData)
{
    // A null name is refused here, before it could reach FromString.
    if (!name) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        CoreRuntime& core = CoreRuntime::Get();
        return core.Servers().NewServer(core.Atoms().FromString(name), provide, destroy, clientData);
    });
}

HFT AS_HFTNew(HFTServer server, ASInt32 slotCount)
{
    return EntryGuard::Run([&] { return CoreRuntime::Get().Servers().NewTable(server, slotCount); });
}

void AS_HFTDestroy(HFT table) { CoreRuntime::Get().Servers().DestroyTable(table); }

void AS_HFTProviderDestroy(HFTServer server) { CoreRuntime::Get().Servers().DestroyServer(server); }

Atom AS_HFTProviderGetName(HFTServer server) { return CoreRuntime::Get().Servers().ServerName(server); }

// The last argument is accepted but ignored, and the replaced entry is not handed back.
void AS_HFTReplaceEntry(HFT table, ASInt32 slot, HFTEntry entry, ASUns32)
{
    CoreRuntime::Get().Servers().ReplaceEntry(table, slot, entry);
}

// The first argument is ignored; the code for the message is chosen by ErrorStrings and returned.
ASErrorCode AS_RegisterErrorString(ASInt32, const char* message)
{
    if (!message) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] { return ErrorStrings::Register(message); });
}

const char* AS_GetErrorString(ASErrorCode code, char* buffer, ASInt32 size)
{
    // With a size of 0 or less nothing is written and the buffer comes back as it was; the test
    // also keeps a negative size from turning into a huge size_t.
    if (size > 0) EntryGuard::Run([&] { ErrorStrings::CopyText(code, buffer, static_cast<size_t>(size)); });
    return buffer;
}
}  // namespace

void ASTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, AS_MemAlloc);
    VX_PUT_ENTRY(table, AS_MemRealloc);
    VX_PUT_ENTRY(table, AS_MemFree);
    VX_PUT_ENTRY(table, AS_HFTProviderNew);
    VX_PUT_ENTRY(table, AS_HFTNew);
    VX_PUT_ENTRY(table, AS_HFTDestroy);
    VX_PUT_ENTRY(table, AS_HFTProviderDestroy);
    VX_PUT_ENTRY(table, AS_HFTProviderGetName);
    VX_PUT_ENTRY(table, AS_HFTReplaceEntry);
    VX_PUT_ENTRY(table, AS_RegisterErrorString);
    VX_PUT_ENTRY(table, AS_GetErrorString);
    VX_PUT_ENTRY(table, AS_MatrixConcat);
    VX_PUT_ENTRY(table, AS_MatrixRotate);
    VX_PUT_ENTRY(table, AS_MatrixScale);
    VX_PUT_ENTRY(table, AS_MatrixTranslate);
    VX_PUT_ENTRY(table, AS_MatrixSetIdentity);
    VX_PUT_ENTRY(table, AS_MatrixTransformPoint);
    VX_PUT_ENTRY(table, AS_MatrixTransformRect);
    VX_PUT_ENTRY(table, AS_RealDivide);
    ASFileSysEntries::Fill(table);
    ASFileEntries::Fill(table);
    ASStreamEntries::Fill(table);
}

}  // namespace vx::core
