#include "CVxAVColorScheme.h"

#include <string>

#include "RegistryStore.h"
#include "Utilities/CQzRegKey.h"
#include "Utilities/QzRegistryPath.h"

namespace {

int Clamped(int command)
{
    return command >= CVxAVColorScheme::kWhite && command <= CVxAVColorScheme::kDarkGray ? command
                                                                                          : CVxAVColorScheme::kWhite;
}

}  // namespace

int CVxAVColorScheme::ReadStored()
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

int CVxAVColorScheme::Store(int command)
{
    command = Clamped(command);
    CQzRegKey key;
    if (key.Create(HKEY_CURRENT_USER, QzRegistryPathOf(kQzRegSettings).c_str())) key.SetString(L"colorscheme", NameOf(command));
    return command;
}

const wchar_t* CVxAVColorScheme::NameOf(int command)
{
    switch (Clamped(command)) {
    case kGray: return L"gray";
    case kDarkGray: return L"darkgray";
    default: return L"white";
    }
}

vx::ribbon::RibbonVisualStyle CVxAVColorScheme::StyleOf(int command)
{
    return static_cast<vx::ribbon::RibbonVisualStyle>(Clamped(command) - kWhite);
}

void CVxAVColorScheme::StoreApplicationLook(int command)
{
    vx::RegistryStore(vx::RegistryRoot::CurrentUser)
        .SetValue(QzRegistryPathOf(kQzRegBCG), L"ApplicationLook", vx::RegistryValue::FromDWord(static_cast<uint32_t>(command)));
}
