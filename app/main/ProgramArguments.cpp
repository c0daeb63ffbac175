#include "ProgramArguments.h"

#include "NativePath.h"

void ProgramArguments::Set(int argc, char** argv)
{
    Arguments().clear();
    for (int i = 0; i < argc; ++i) Arguments().push_back(vx::NativePath::FromBytes(argv[i]));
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
