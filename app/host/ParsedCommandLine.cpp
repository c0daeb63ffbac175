/*
 * Sorts command-line arguments into switches and files with one fixed table. Parse runs the
 * function of the row that matches and lists everything else as a file. WithAbsoluteFiles uses the
 * same lookup, so both agree on what a file is, and rewrites relative files for use by another
 * process.
 */
#include "ParsedCommandLine.h"

#include <algorithm>
#include <filesystem>
#include <cwctype>
#include <iterator>

#include "IsWebAddress.h"
#include "NativePath.h"

namespace {

using Mode = ParsedCommandLine::Mode;

struct Switch {
    // Must be in lower case, because only the argument is lowered before the comparison.
    const wchar_t* text;
    void (*apply)(ParsedCommandLine& line);
};

// In the order they are compared.
constexpr Switch kSwitches[] = {
    {L"/c", [](ParsedCommandLine& l) { l.mode = Mode::Create; }},
    {L"/cv", [](ParsedCommandLine& l) { l.mode = Mode::Create; }},
    {L"/m", [](ParsedCommandLine& l) { l.mode = Mode::CreateCombined; }},
    {L"/w", [](ParsedCommandLine& l) { l.mode = Mode::ExportW; }},
    {L"/r", [](ParsedCommandLine& l) { l.mode = Mode::ExportR; }},
    {L"/ins=after", [](ParsedCommandLine& l) { l.mode = Mode::Insert; }},
    {L"/ins=before",
     [](ParsedCommandLine& l) {
         l.mode = Mode::Insert;
         l.before = true;
     }},
    {L"/fdf", [](ParsedCommandLine& l) { l.mode = Mode::Fdf; }},
    {L"/drop", [](ParsedCommandLine& l) { l.mode = Mode::Drop; }},
    {L"/o", [](ParsedCommandLine& l) { l.open = true; }},
    {L"/rm", [](ParsedCommandLine& l) { l.mode = Mode::Restart; }},
    {L"/temp", [](ParsedCommandLine& l) { l.temporary = true; }},
    {L"/p", [](ParsedCommandLine& l) { l.mode = Mode::Print; }},
    {L"/pt", [](ParsedCommandLine& l) { l.mode = Mode::PrintTo; }},
    {L"/h", [](ParsedCommandLine& l) { l.noDialog = true; }},
};

std::wstring Lower(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c))); });
    return text;
}

const Switch* SwitchOf(const std::wstring& argument)
{
    const std::wstring lower = Lower(argument);
    // Whole strings are compared, so "/PT" finds "/pt" and is not caught by the earlier "/p".
    const auto match = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                    [&lower](const Switch& s) { return lower == s.text; });
    return match == std::end(kSwitches) ? nullptr : match;
}

}  // namespace

ParsedCommandLine ParsedCommandLine::Parse(const std::vector<std::wstring>& arguments)
{
    ParsedCommandLine line;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        if (argument.empty()) continue;
        // Text that only looks like a switch, such as "/x", matches no row and ends up among the
        // files.
        if (const Switch* match = SwitchOf(argument))
            match->apply(line);
        else
            line.files.push_back(argument);
    }
    return line;
}

std::vector<std::wstring> ParsedCommandLine::WithAbsoluteFiles(const std::vector<std::wstring>& arguments,
                                                               const std::wstring& folder)
{
    // The whole line is parsed beforehand, since "/pt" may stand after the files whose treatment
    // it changes.
    const bool printTo = Parse(arguments).mode == Mode::PrintTo;
    std::vector<std::wstring> result;
    size_t file = 0;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::wstring& argument = arguments[i];
        const bool isFile = i > 0 && !argument.empty() && !SwitchOf(argument);
        // The counter advances only for files in PrintTo mode, and index 1 is the printer: in "/pt
        // a.pdf Office", a.pdf is made absolute and Office stays.
        const bool printer = isFile && printTo && file++ == 1;
        // The program's name, switches and empty arguments are copied too, so the result keeps the
        // count and order of the input.
        if (!isFile || printer || IsWebAddress(argument) || argument.starts_with(L'/'))
            result.push_back(argument);
        else
            result.push_back(
                vx::NativePath::FromPath((vx::NativePath::ToPath(folder) / vx::NativePath::ToPath(argument)).lexically_normal()));
    }
    return result;
}
