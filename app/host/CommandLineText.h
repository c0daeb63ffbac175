// A command line as one text and back, with the quoting rules of Windows' command-line
// splitter for every argument: blanks separate arguments, double quotes group them, a
// backslash escapes a quote. No shell ever reads it; it only carries an argument vector
// across the hand-over to the first instance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CommandLineText {
public:
    // The arguments quoted where they need it. With a limit, trailing arguments that do not fit
    // whole are left out: a cut path would name another file.
    static std::wstring Join(const std::vector<std::wstring>& arguments, size_t limit = std::wstring::npos);
    static std::vector<std::wstring> Split(std::wstring_view text);

private:
    static std::wstring Quoted(const std::wstring& argument);
};
