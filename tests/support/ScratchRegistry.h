// Both registry roots in a scratch folder ("roots" inside it) for the length of one test.
#pragma once

#include "ScratchFolder.h"

class ScratchRegistry {
public:
    ScratchRegistry();

    const ScratchFolder& Folder() const { return m_folder; }
    // Writes a text under the machine root, as the installer does (the program only reads it).
    static void SetMachineString(const wchar_t* key, const wchar_t* name, const wchar_t* text);

private:
    ScratchFolder m_folder{"vx-registry"};
};
