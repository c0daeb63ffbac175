#include "ProgramArguments.h"

#include "Utf8.h"

void ProgramArguments::Set(int argc, char** argv)
{
    Arguments().clear();
    for (int i = 0; i < argc; ++i) Arguments().push_back(vx::Utf8::ToWide(argv[i], vx::Utf8Policy::Escape));
}

const std::vector<std::wstring>& ProgramArguments::Get()
{
    return Arguments();
}

std::vector<std::wstring>& ProgramArguments::Arguments()
{
    static std::vector<std::wstring> arguments;
    return arguments;
}
