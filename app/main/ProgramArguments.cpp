/*
 * Keeps one argument list for the whole process; Set replaces its contents, so a reference
 * obtained earlier from Get shows the new arguments.
 */
#include "ProgramArguments.h"

#include "NativePath.h"
#include "Utf8.h"

void ProgramArguments::Set(int argc, char** argv)
{
    Arguments().clear();
    for (int i = 0; i < argc; ++i) Arguments().push_back(vx::NativePath::FromBytes(argv[i]));
}

const std::vector<std::wstring>& ProgramArguments::Get()
{
    return Arguments();
}

std::vector<std::string> ProgramArguments::AsText()
{
    std::vector<std::string> text;
    for (const std::wstring& argument : Arguments())
        text.push_back(vx::Utf8::FromWide(vx::NativePath::Shown(argument), vx::Utf8Policy::Replace));
    return text;
}

std::vector<std::wstring>& ProgramArguments::Arguments()
{
    // Constructed on first use, so callers don't depend on the order of static initialisation.
    static std::vector<std::wstring> arguments;
    return arguments;
}
