// A "DigSig" plug-in whose slot 1 says every document is signed, while it lives.
#pragma once

#include "host/PlugInTableCells.h"

class SigningPlugIn {
public:
    SigningPlugIn() { gDigSigHFT.table = m_table; }
    ~SigningPlugIn() { gDigSigHFT.table = nullptr; }
    SigningPlugIn(const SigningPlugIn&) = delete;
    SigningPlugIn& operator=(const SigningPlugIn&) = delete;

private:
    static ASInt32 IsSigned(PDDoc) { return 1; }
    HFTEntry m_table[2] = {nullptr, reinterpret_cast<HFTEntry>(&IsSigned)};
};
