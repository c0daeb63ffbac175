/*
 * Turns small integer codes into registry paths and document type names, and reads one
 * machine-wide value through a path built that way.
 */
#include "QzRegistryPath.h"

#include "CQzRegKey.h"

namespace {
// Settings stay under one key whatever version runs.
constexpr int kFixedMajor = 9;
constexpr int kFixedMinor = 0;
}  // namespace

void GetRegistryPath(int kind, std::wstring& out)
{
    out.clear();
    if (kind < kQzRegVendor || kind > kQzRegQAT) return;
    // Each deeper kind extends the path of its parent, so kind 5 ends in 9.0\Settings\Preferences.
    // Kind 4 is the exception: it skips Settings and ends in 9.0\BCG.
    out = L"SOFTWARE\\Velox\\";
    if (kind >= kQzRegProduct) out += L"Zenit\\";
    if (kind >= kQzRegVersion) out += std::to_wstring(kFixedMajor) + L"." + std::to_wstring(kFixedMinor) + L"\\";
    if (kind >= kQzRegSettings && kind != kQzRegBCG) out += L"Settings\\";
    static constexpr const wchar_t* kLeaves[] = {L"BCG\\", L"Preferences\\", L"Accelerators\\", L"QAT\\"};
    if (kind >= kQzRegBCG) out += kLeaves[kind - kQzRegBCG];
    // Each piece appended above ends in a backslash, so exactly one is left over here.
    out.pop_back();
}

std::wstring QzRegistryPathOf(int kind)
{
    std::wstring path;
    GetRegistryPath(kind, path);
    return path;
}

void GetDocumentProgId(int type, std::wstring& out)
{
    static constexpr const wchar_t* kProgIds[] = {L"VeloxPDF.Document.9", L"VeloxPDF.FDFDoc.9"};
    if (type == 0 || type == 1) out = kProgIds[type];
}

std::wstring QzReadInstallSource()
{
    std::wstring source;
    CQzRegKey key;
    if (key.Open(HKEY_LOCAL_MACHINE, QzRegistryPathOf(kQzRegSettings).c_str(), kQzKeyRead))
        key.GetString(L"installsource", source);
    return source;
}
