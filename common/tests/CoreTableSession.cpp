/*
 * Starts the real core and fills the program's global table cells from it, so that the static
 * helpers can open, save and read documents through those cells. The helpers therefore work only
 * while a session is alive. The destructor unbinds the host table and then ends the core.
 */
#include "CoreTableSession.h"

#include <stdexcept>

#include "VxCoreStartup.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

// This program's cells, filled with the core's own tables.
VX_DEFINE_TABLE_CELLS()

extern "C" {
ASInt32 InitializeApp(VxCoreStartupRecord* record);
HFT ProvideCoreHFT2(void);
ASInt32 TerminateApp(void* module);
}

CoreTableSession::CoreTableSession()
{
    VxCoreStartupRecord record;
    record.major = 9;
    if (InitializeApp(&record) != 1) throw std::runtime_error("the core did not start");
    // This cell must be filled first: the loop below uses it both to make the name atoms and to
    // fetch the other tables.
    gCoreHFT = HFTCell{ProvideCoreHFT2(), 0x60000};
    for (auto [name, cell] : {std::pair{"AS", &gASHFT}, {"COS", &gCOSHFT}, {"PDModel", &gPDModelHFT},
                              {"PDFEditRead", &gPDFEditReadHFT}, {"PDFEditWrite", &gPDFEditWriteHFT},
                              {"PageContent", &gPageContentHFT}, {"ASExtra", &gASExtraHFT},
                              {"PDSRead", &gPDSReadHFT}, {"PDSWrite", &gPDSWriteHFT}})
        cell->table = VX_ENTRY(gCoreHFT, Core_GetHFT)(AtomOf(name), &cell->version);
    // The cell points into this object's own array, so entries set later are seen at once, and the
    // destructor must clear the cell before the array goes.
    gZevaDoriHFT = HFTCell{m_hostEntries.data(), 0x60000};
}

CoreTableSession::~CoreTableSession()
{
    gZevaDoriHFT = HFTCell{};
    TerminateApp(nullptr);
}

Atom CoreTableSession::AtomOf(const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); }

ASFileSys CoreTableSession::FileSys() { return VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(); }

PDDoc CoreTableSession::Open(const std::string& path)
{
    ASPathName name = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(FileSys(), AtomOf("Cstring"), path.c_str(), nullptr);
    PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(name, FileSys(), nullptr, 1);
    // The path name is released here in either outcome; the document is handed to the caller, who
    // has to close it.
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(FileSys(), name);
    return doc;
}

void CoreTableSession::SaveAs(PDDoc doc, const std::string& path)
{
    ASPathName name = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(FileSys(), AtomOf("Cstring"), path.c_str(), nullptr);
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(doc, kPDSaveFull, name, FileSys(), nullptr, nullptr);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(FileSys(), name);
}

std::string CoreTableSession::Decoded(CosObj stream)
{
    ASStream data = VX_ENTRY(gCOSHFT, COS_StreamOpen)(stream, kCosStreamDecoded);
    std::string bytes;
    char buffer[4096];
    // With an element size of 1 the result counts bytes. Short reads are fine, since only n bytes
    // are appended; zero or a negative result ends the loop.
    for (ASInt32 n; (n = VX_ENTRY(gASHFT, AS_StreamRead)(buffer, 1, sizeof buffer, data)) > 0;) bytes.append(buffer, n);
    VX_ENTRY(gASHFT, AS_StreamClose)(data);
    return bytes;
}
