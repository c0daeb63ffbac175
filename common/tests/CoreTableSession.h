// The real core bound into this program's table cells, as a deliverable binds it, with a host
// table that holds only the entries a test puts in it.
#pragma once

#include <array>
#include <string>

#include "VxTableCells.h"
#include "VxTypes.h"

class CoreTableSession {
public:
    CoreTableSession();
    ~CoreTableSession();
    CoreTableSession(const CoreTableSession&) = delete;
    CoreTableSession& operator=(const CoreTableSession&) = delete;

    static Atom AtomOf(const char* name);
    static ASFileSys FileSys();
    static PDDoc Open(const std::string& path);
    static void SaveAs(PDDoc doc, const std::string& path);
    // The stream's data decoded.
    static std::string Decoded(CosObj stream);

    template <class Proc>
    void SetHostEntry(int slot, Proc proc)
    {
        m_hostEntries.at(static_cast<size_t>(slot)) = reinterpret_cast<HFTEntry>(proc);
    }
    // Without a host: the host table is unbound.
    void RemoveHost() { gZevaDoriHFT = HFTCell{}; }

private:
    std::array<HFTEntry, 1024> m_hostEntries{};
};
