/*
 * Keeps the colour scheme in the user's registry settings as a name, while callers handle it as a
 * command number. NameOf and Store pass their command through Clamped, so a number outside the
 * schemes' range is treated as white.
 */
#include "ColorSchemeSetting.h"

#include <string>

#include "Registry/CQzRegKey.h"
#include "Registry/QzRegistryPath.h"
#include "ProgramCommandIds.h"

int ColorSchemeSetting::ReadStored()
{
    std::wstring name;
    CQzRegKey key;
    // If the key does not open, name stays empty, matches no scheme and leads to the write-back of
    // white below.
    if (key.Open(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead)) key.GetString(L"colorscheme", name);
    key.Close();
    if (name == NameOf(ProgramCommandIds::kColorSchemeDarkGray)) return ProgramCommandIds::kColorSchemeDarkGray;
    if (name == NameOf(ProgramCommandIds::kColorSchemeGray)) return ProgramCommandIds::kColorSchemeGray;
    if (name != NameOf(ProgramCommandIds::kColorSchemeWhite)) Store(ProgramCommandIds::kColorSchemeWhite);
    return ProgramCommandIds::kColorSchemeWhite;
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
    case ProgramCommandIds::kColorSchemeGray: return L"gray";
    case ProgramCommandIds::kColorSchemeDarkGray: return L"darkgray";
    default: return L"white";
    }
}

int ColorSchemeSetting::Clamped(int command)
{
    // The range test relies on white being the lowest and dark gray the highest scheme command.
    return command >= ProgramCommandIds::kColorSchemeWhite && command <= ProgramCommandIds::kColorSchemeDarkGray ? command : ProgramCommandIds::kColorSchemeWhite;
}
