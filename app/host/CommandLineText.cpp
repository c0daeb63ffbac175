/*
 * Turns an argument vector into one line of text and back. Join quotes each argument through
 * Quoted, and Split undoes that quoting, so the backslash rules of the two must stay matched.
 */
#include "CommandLineText.h"

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

}  // namespace

std::wstring CommandLineText::Quoted(const std::wstring& argument)
{
    // An empty argument is quoted too, since Split would otherwise see only blanks and lose it.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled and the quote escaped; others stand as they are.
        quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // Trailing backslashes are doubled because the closing quote follows them: an argument ending
    // in one backslash is written with two, which Split halves again before it takes the quote as
    // closing.
    quoted.append(2 * backslashes, L'\\');
    quoted.push_back(L'"');
    return quoted;
}

std::wstring CommandLineText::Join(const std::vector<std::wstring>& arguments, size_t limit)
{
    std::wstring text;
    for (const std::wstring& argument : arguments) {
        const std::wstring next = (text.empty() ? L"" : L" ") + Quoted(argument);
        // Stops at the first argument that does not fit, so the result is always a leading part of
        // the vector.
        if (text.size() + next.size() > limit) break;
        text += next;
    }
    return text;
}

std::vector<std::wstring> CommandLineText::Split(std::wstring_view text)
{
    std::vector<std::wstring> arguments;
    size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i >= text.size()) return arguments;
        std::wstring argument;
        bool quoted = false;
        for (; i < text.size() && (quoted || !IsBlank(text[i])); ++i) {
            size_t backslashes = 0;
            while (i < text.size() && text[i] == L'\\') ++backslashes, ++i;
            if (i < text.size() && text[i] == L'"') {
                argument.append(backslashes / 2, L'\\');
                if (backslashes % 2)
                    argument.push_back(L'"');
                else if (quoted && i + 1 < text.size() && text[i + 1] == L'"')
                    argument.push_back(L'"'), ++i;
                else
                    quoted = !quoted;
            } else {
                argument.append(backslashes, L'\\');
                // Skipping the backslashes may have reached the end or a blank, so both are tested
                // again before a character is taken.
                if (i >= text.size() || (!quoted && IsBlank(text[i]))) break;
                argument.push_back(text[i]);
            }
        }
        arguments.push_back(std::move(argument));
    }
}
