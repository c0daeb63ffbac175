// Stand-in for Evernote's command-line tool. Each run appends its arguments, one line with the
// arguments separated by tabs, to "argv.log" in the folder named by ENSCRIPT_STANDIN_DIR; on
// "createNote /s <file>" it copies the file there as "note-<n>" (n counts the notes of that
// folder, from 1). It ends with the code in ENSCRIPT_STANDIN_EXIT (0 when unset). It sends
// nothing anywhere and does nothing without ENSCRIPT_STANDIN_DIR.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

int ExitCode()
{
    const char* code = std::getenv("ENSCRIPT_STANDIN_EXIT");
    return code ? std::atoi(code) : 0;
}

void AppendArguments(const fs::path& folder, int argc, char** argv)
{
    std::ofstream log(folder / "argv.log", std::ios::app | std::ios::binary);
    for (int i = 1; i < argc; ++i) log << (i > 1 ? "\t" : "") << argv[i];
    log << '\n';
}

void CopyNote(const fs::path& folder, const char* file)
{
    int number = 1;
    while (fs::exists(folder / ("note-" + std::to_string(number)))) ++number;
    std::error_code ignored;
    fs::copy_file(file, folder / ("note-" + std::to_string(number)), ignored);
}

}  // namespace

int main(int argc, char** argv)
{
    const char* folder = std::getenv("ENSCRIPT_STANDIN_DIR");
    if (!folder) return ExitCode();
    AppendArguments(folder, argc, argv);
    if (argc >= 4 && std::string(argv[1]) == "createNote" && std::string(argv[2]) == "/s") CopyNote(folder, argv[3]);
    return ExitCode();
}
