// The program's command line taken apart: the mode the last mode switch chose, the modifiers
// and the files in their order. Switches match whole arguments in any letter case.
#pragma once

#include <string>
#include <vector>

struct ParsedCommandLine {
    enum class Mode { None, Create, CreateCombined, ExportW, ExportR, Insert, Fdf, Drop, Restart, Print, PrintTo };

    Mode mode = Mode::None;
    bool open = false;
    bool before = false;
    bool temporary = false;
    bool noDialog = false;
    std::vector<std::wstring> files;

    // arguments[0] is the program itself; empty arguments are left out.
    static ParsedCommandLine Parse(const std::vector<std::wstring>& arguments);
    // The arguments with every relative file made absolute against folder (a printer name
    // stays as it is), so that another process reads them as this one meant them.
    static std::vector<std::wstring> WithAbsoluteFiles(const std::vector<std::wstring>& arguments,
                                                       const std::wstring& folder);
};
