// A "DigSig" plug-in whose slot 1 says every document is signed (or fails to answer), while it lives.
#pragma once

#include "host/PlugInTableCells.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"

class SigningPlugIn {
public:
    explicit SigningPlugIn(bool failing = false)
    {
        if (failing) m_table[1] = reinterpret_cast<HFTEntry>(&FailsToAnswer);
        gDigSigHFT.table = m_table;
    }
    ~SigningPlugIn() { gDigSigHFT.table = nullptr; }
    SigningPlugIn(const SigningPlugIn&) = delete;
    SigningPlugIn& operator=(const SigningPlugIn&) = delete;

private:
    static ASInt32 IsSigned(PDDoc) { return 1; }
    static ASInt32 FailsToAnswer(PDDoc)
    {
        VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, "SigningPlugIn", __LINE__, "IsSigned");
        return 1;
    }
    HFTEntry m_table[2] = {nullptr, reinterpret_cast<HFTEntry>(&IsSigned)};
};
