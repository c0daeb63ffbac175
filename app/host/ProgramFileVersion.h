// The program file's version, four numbers fixed when the program is built.
#pragma once

#include <string>

struct ProgramFileVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
    int revision = 0;

    static ProgramFileVersion Get();
    // "%d.%d.%d.%d".
    std::wstring Text() const;
};
