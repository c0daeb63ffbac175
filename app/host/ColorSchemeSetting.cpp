#include "ColorSchemeSetting.h"

#include <string>

#include "Utilities/CQzRegKey.h"
#include "Utilities/QzRegistryPath.h"

int ColorSchemeSetting::ReadStored()
{
    std::wstring name;
    CQzRegKey key;
    if (key.Open(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead)) key.GetString(L"colorscheme", name);
    key.Close();
    if (name == NameOf(kDarkGray)) return kDarkGray;
    if (name == NameOf(kGray)) return kGray;
    if (name != NameOf(kWhite)) Store(kWhite);
    return kWhite;
}

int ColorSchemeSetting::Store(int command)
{
    command = Clamped(command);
    CQzRegKey key;
    if (key.Create(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str())) key.SetString(L"colorscheme", NameOf(command));
    return command;
}

const wchar_t* ColorSchemeSetting::NameOf(int command)
{
    switch (Clamped(command)) {
    case kGray: return L"gray";
    case kDarkGray: return L"darkgray";
    default: return L"white";
    }
}

int ColorSchemeSetting::Clamped(int command)
{
    return command >= kWhite && command <= kDarkGray ? command : kWhite;
}
