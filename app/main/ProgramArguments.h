// The program's arguments as the system gave them, before the toolkit reads them: file names
// keep every byte (bytes that are not UTF-8 come back unchanged when a path is made of them).
#pragma once

#include <string>
#include <vector>

class ProgramArguments {
public:
    static void Set(int argc, char** argv);
    static const std::vector<std::wstring>& Get();
    // The arguments as UTF-8 text for the toolkit, which takes its own options from them: a byte
    // that is not UTF-8 reads as U+FFFD there, so it has no argument to refuse.
    static std::vector<std::string> AsText();

private:
    static std::vector<std::wstring>& Arguments();
};
