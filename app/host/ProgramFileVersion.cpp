#include "ProgramFileVersion.h"

ProgramFileVersion ProgramFileVersion::Get()
{
    return {VX_VERSION_MAJOR, VX_VERSION_MINOR, VX_VERSION_BUILD, VX_VERSION_REVISION};
}

std::wstring ProgramFileVersion::Text() const
{
    return std::to_wstring(major) + L"." + std::to_wstring(minor) + L"." + std::to_wstring(build) + L"." +
           std::to_wstring(revision);
}
