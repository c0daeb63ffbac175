// A program a benchmark starts: ours from the program folder beside the benchmarks' folder, or a
// peer's viewer found in PATH. Every program started gets XDG folders of its own in the
// benchmark's private folder, so nothing of the user's is read or changed, and a registry of the
// benchmark's own in which VeloxPDF's start-up questions (the learning centre, the default-viewer
// check) are off, so that nothing covers its pages or waits for an answer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class BenchProgram {
public:
    BenchProgram(std::string name, std::vector<std::string> argv) : m_name(std::move(name)), m_argv(std::move(argv)) {}

    const std::string& Name() const { return m_name; }
    const std::vector<std::string>& Argv() const { return m_argv; }

    static constexpr const char* kOurs = "VeloxPDF";
    // VeloxPDF with the arguments.
    static BenchProgram Ours(const std::vector<std::string>& arguments);
    // Each peer that is installed, with the document; a note for each one that is not.
    static std::vector<BenchProgram> Peers(const std::vector<std::string>& names, const std::string& document);
    // The NAME=value entries every program started gets; made once, with the registry.
    static const std::vector<std::string>& Environment();
    // The folder of the benchmarks (and of their helper programs).
    static std::filesystem::path BenchFolder();

private:
    static void TurnOffStartupQuestions();

    std::string m_name;
    std::vector<std::string> m_argv;
};
