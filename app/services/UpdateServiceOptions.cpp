#include "UpdateServiceOptions.h"
#include "Utf8.h"

#include "Registry/CQzRegKey.h"
#include "Registry/QzRegistryPath.h"
#include "Converters/QzText.h"

UpdateServiceOptions UpdateServiceOptions::FromSettings()
{
    UpdateServiceOptions options;
    const std::wstring path = QzRegistryPathOf(kQzRegSettings);
    std::wstring host;
    for (const vx::RegistryRoot root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        CQzRegKey key;
        if (key.Open(root, path.c_str(), kQzKeyRead) && key.GetString(L"UpdateServiceHost", host)) break;
    }
    // A host text that could change the address's path or scheme is not a host.
    if (!host.empty() && host.find_first_of(L"/\\?#@ ") == std::wstring::npos) options.host = vx::Utf8::FromWide(host, vx::Utf8Policy::Replace);
    return options;
}
