#include "DavDialogEntries.h"

#include <filesystem>
#include <string>
#include <type_traits>

#include "CVxFileDialog.h"
#include "LocalFolderListing.h"
#include "Utilities/CASText2CT.h"

#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzPreferenceText.h"
#include "WebDavModuleScope.h"
#include "WebDavStrings.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

constexpr int kOpenDialogSlot = AVAppOpenDialog_Internal_Slot;
constexpr int kSaveDialogSlot = AVAppSaveDialog_Internal_Slot;

struct HostDialogs {
    HFTEntry open = nullptr;
    HFTEntry save = nullptr;
    bool replaced = false;
};

HostDialogs gHost;

// The host's entry of the slot; an empty slot fails as a core error.
template <class Proc>
Proc HostEntry(HFTEntry entry, const char* function, int line)
{
    if (!entry) QzRaiseError(kVxErrGeneral, function, line);
    return reinterpret_cast<Proc>(entry);
}

void PutEntry(int slot, HFTEntry entry) { QZ_CALL(gASHFT, AS_HFTReplaceEntry)(gZevaDoriHFT.table, slot, entry, 0); }

constexpr const char kDialogSource[] = "AVAppDialogs.cpp";

[[noreturn]] void RaiseBadParameter(int line, const char* function)
{
    vx::RaiseThroughCore(kVxErrBadParameter, kDialogSource, line, function);
}

wxWindow* ParentOf(const AVOpenSaveDialogParams& params) { return reinterpret_cast<wxWindow*>(params.parentWindow); }

void SetTitle(CVxFileDialog& dialog, const AVOpenSaveDialogParams& params)
{
    const std::wstring title = WideTextOf(params.windowTitle);
    if (!title.empty()) dialog.SetTitle(title);
}

// The caller's file name: a web address as it stands (there is no folder to start in), else
// only its name.
std::wstring ProposedName(const AVOpenSaveDialogParams& params)
{
    const std::wstring name = WideTextOf(params.initialFileName);
    if (CVxFileDialog::IsWebAddress(name)) return name;
    const size_t slash = name.rfind(L'/');
    return slash == std::wstring::npos ? name : name.substr(slash + 1);
}

bool UsesLastFolder()
{
    const Cab preferences = QZ_CALL(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)("kPreferences");
    return preferences && QZ_CALL(gASExtraHFT, ASExtra_CabGetBool)(preferences, "kPrefGeneralUseLastDirectory", 0);
}

// Where a desktop dialog starts by itself: the program's working folder.
std::wstring WorkingFolder()
{
    std::error_code error;
    return vx::Utf8::ToWide(std::filesystem::current_path(error).native(), vx::Utf8Policy::Escape);
}

// A folder that is not there (a Documents folder never made, say) gives way to the working folder.
std::wstring StartFolder(const std::wstring& folder)
{
    return LocalFolderListing::IsFolder(folder) ? folder : WorkingFolder();
}

std::wstring OpenDialogFolder()
{
    return StartFolder(UsesLastFolder() ? GetCurrentPathPreference(kQzOpenPath) : WorkingFolder());
}

// The folder the caller proposed, else the last one of its kind.
std::wstring SaveDialogFolder(const AVOpenSaveDialogParams& params)
{
    std::wstring proposed;
    // A path that cannot be shown is written to the log and the dialog starts elsewhere.
    if (params.initialPathName) QZ_GUARDED(kDialogSource, "AVAppSaveDialog_Internal", [&] {
        const ASFileSys fileSys =
            params.initialFileSys ? params.initialFileSys : QZ_CALL(gASHFT, AS_GetDefaultFileSys)();
        ASText text = QZ_CALL(gASExtraHFT, ASExtra_TextNew)();
        if (QZ_CALL(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, params.initialPathName, text) == 0)
            proposed = WideTextOf(text);
        QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text);
    });
    if (!proposed.empty()) return StartFolder(proposed);
    return StartFolder(GetCurrentPathPreference(UsesLastFolder() ? kQzSaveAsPath : kQzOpenPath));
}

ASFileSys ChosenFileSys(const CVxFileDialog& dialog)
{
    return dialog.FileSys() ? dialog.FileSys() : QZ_CALL(gASHFT, AS_GetDefaultFileSys)();
}

// For "ASFileSysDav" this registers the document.
ASPathName MakePathName(ASFileSys fileSys, const std::wstring& path)
{
    ASPathName made = QZ_CALL(gASHFT, AS_FileSysCreatePathName)(
        fileSys, QZ_CALL(gCoreHFT, Core_AtomFromString)("Wstring"), path.c_str(), nullptr);
    if (!made) vx::RaiseThroughCore(kVxErrGeneral, kDialogSource, __LINE__, __func__);
    return made;
}

}  // namespace

ASBool AVAppOpenDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths,
                                ASUns16* count, ASInt16* filterIndex)
{
    static_assert(std::is_same_v<decltype(&AVAppOpenDialog_Internal), AVAppOpenDialog_Internal_Proc>);
    WebDavModuleScope scope;
    if (!OpenDialogParamsValid(params)) RaiseBadParameter(__LINE__, "AVAppOpenDialog_Internal");
    auto host = HostEntry<AVAppOpenDialog_Internal_Proc>(gHost.open, "AVAppOpenDialog_Internal", __LINE__);
    if (!(params->flags & kAVOpenSaveWebDav)) return host(params, fileSys, paths, count, filterIndex);
    CVxFileDialog dialog(true, L"", OpenDialogFolder(), ParentOf(*params),
                         [&] { return host(params, fileSys, paths, count, filterIndex) != 0; });
    SetTitle(dialog, *params);
    if (dialog.DoModal() != vx::fw::Dialog::IdOk) return false;
    if (dialog.Browsed()) return true;
    const ASFileSys chosen = ChosenFileSys(dialog);
    auto* array = static_cast<ASPathName*>(QZ_CALL(gASHFT, AS_MemAlloc)(sizeof(ASPathName)));
    if (!array) vx::RaiseThroughCore(kVxErrNoMemory, kDialogSource, __LINE__, "AVAppOpenDialog_Internal");
    try {
        array[0] = MakePathName(chosen, dialog.Path());
    } catch (...) {
        QZ_CALL(gASHFT, AS_MemFree)(array);
        vx::RethrowGuarded(kDialogSource, "AVAppOpenDialog_Internal", __LINE__);
    }
    if (fileSys) *fileSys = chosen;
    if (count) *count = 1;
    if (paths) {
        *paths = array;
    } else {
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(chosen, array[0]);
        QZ_CALL(gASHFT, AS_MemFree)(array);
    }
    return true;
}

ASBool AVAppSaveDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path,
                                ASInt16* filterIndex)
{
    static_assert(std::is_same_v<decltype(&AVAppSaveDialog_Internal), AVAppSaveDialog_Internal_Proc>);
    WebDavModuleScope scope;
    if (!SaveDialogParamsValid(params)) RaiseBadParameter(__LINE__, "AVAppSaveDialog_Internal");
    auto host = HostEntry<AVAppSaveDialog_Internal_Proc>(gHost.save, "AVAppSaveDialog_Internal", __LINE__);
    if (!(params->flags & kAVOpenSaveWebDav)) return host(params, fileSys, path, filterIndex);
    CVxFileDialog dialog(false, ProposedName(*params), SaveDialogFolder(*params), ParentOf(*params),
                         [&] { return host(params, fileSys, path, filterIndex) != 0; });
    SetTitle(dialog, *params);
    if (dialog.DoModal() != vx::fw::Dialog::IdOk) return false;
    if (dialog.Browsed()) return true;
    const ASFileSys chosen = ChosenFileSys(dialog);
    ASPathName made = MakePathName(chosen, dialog.Path());
    if (fileSys) *fileSys = chosen;
    if (filterIndex && *filterIndex < 1) *filterIndex = 1;
    if (path)
        *path = made;
    else
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(chosen, made);
    return true;
}

void ReplaceHostDialogEntries()
{
    if (gHost.replaced || !gZevaDoriHFT.table) return;
    gHost.open = gZevaDoriHFT.table[kOpenDialogSlot];
    gHost.save = gZevaDoriHFT.table[kSaveDialogSlot];
    PutEntry(kOpenDialogSlot, reinterpret_cast<HFTEntry>(&AVAppOpenDialog_Internal));
    PutEntry(kSaveDialogSlot, reinterpret_cast<HFTEntry>(&AVAppSaveDialog_Internal));
    gHost.replaced = true;
}

void RestoreHostDialogEntries()
{
    if (!gHost.replaced || !gZevaDoriHFT.table) return;
    PutEntry(kOpenDialogSlot, gHost.open);
    PutEntry(kSaveDialogSlot, gHost.save);
    gHost = HostDialogs{};
}
