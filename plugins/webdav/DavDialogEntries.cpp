#include "DavDialogEntries.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "CVxFileDialog.h"
#include "Files/FileDialogFilter.h"
#include "LocalFolderListing.h"
#include "Converters/CASText2CT.h"
#include "NativePath.h"
#include "Utilities/QzGuard.h"
#include "Registry/QzPreferenceText.h"
#include "WebDavModuleScope.h"
#include "WebDavStringIds.h"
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
// The lines support reports name for the dialogs' logged failures: a path name that could not
// be made after the open or the save dialog, and an initial folder that cannot be shown.
constexpr int kOpenFailureLine = 219;
constexpr int kSaveFailureLine = 435;
constexpr int kInitialFolderLine = 323;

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
    return vx::NativePath::FromBytes(std::filesystem::current_path(error).native());
}

// A folder that is not there (a Documents folder never made, say) gives way to the working folder.
std::wstring StartFolder(const std::wstring& folder)
{
    return LocalFolderListing::IsFolder(folder) ? folder : WorkingFolder();
}

std::wstring OpenDialogFolder()
{
    return UsesLastFolder() ? QzLastFolderUsed(kQzOpenPath) : WorkingFolder();
}

// The folder the caller proposed as text; empty when none was given or it cannot be shown.
std::wstring ProposedFolder(const AVOpenSaveDialogParams& params)
{
    std::wstring proposed;
    // A path that cannot be shown is written to the log and the dialog starts elsewhere.
    if (params.initialPathName) QzLogAndGoOn(kDialogSource, "AVAppSaveDialog_Internal", kInitialFolderLine, [&] {
        const ASFileSys fileSys =
            params.initialFileSys ? params.initialFileSys : QZ_CALL(gASHFT, AS_GetDefaultFileSys)();
        ASText text = QZ_CALL(gASExtraHFT, ASExtra_TextNew)();
        if (QZ_CALL(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, params.initialPathName, text) == 0)
            proposed = WideTextOf(text);
        QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text);
    });
    return proposed;
}

// The folder the caller proposed, else the last one of its kind.
std::wstring SaveDialogFolder(const std::wstring& proposed, bool lastFolder)
{
    if (!proposed.empty()) return StartFolder(proposed);
    return lastFolder ? QzLastFolderUsed(kQzSaveAsPath) : StartFolder(GetCurrentPathPreference(kQzOpenPath));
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

void ReleasePathNames(ASFileSys fileSys, ASPathName* array, size_t count)
{
    for (size_t i = 0; i < count; ++i) QZ_CALL(gASHFT, AS_FileSysReleasePathName)(fileSys, array[i]);
    QZ_CALL(gASHFT, AS_MemFree)(array);
}

// The path names of every chosen path in core memory; what was made is released when one fails.
ASPathName* MakePathNames(ASFileSys fileSys, const std::vector<std::wstring>& chosen)
{
    auto* array = static_cast<ASPathName*>(QZ_CALL(gASHFT, AS_MemAlloc)(chosen.size() * sizeof(ASPathName)));
    if (!array) vx::RaiseThroughCore(kVxErrNoMemory, kDialogSource, __LINE__, "AVAppOpenDialog_Internal");
    size_t made = 0;
    try {
        for (; made < chosen.size(); ++made) array[made] = MakePathName(fileSys, chosen[made]);
    } catch (...) {
        ReleasePathNames(fileSys, array, made);
        vx::RethrowGuarded(kDialogSource, "AVAppOpenDialog_Internal", kOpenFailureLine);
    }
    return array;
}

FileDialogFilter FilterOf(const AVOpenSaveDialogParams& params)
{
    return FileDialogFilter::FromParams(params, WebDavLoadString(WebDavStringIds::kAllFilesFilter));
}

// The folder of a chosen path: what comes before its last "/".
std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.rfind(L'/');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, std::max<size_t>(slash, 1));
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
    const FileDialogFilter filter = FilterOf(*params);
    CVxFileDialog::Options options;
    options.several = (params->flags & kAVOpenSaveMultiple) != 0;
    options.folder = OpenDialogFolder();
    options.defaultExtension = WideTextOf(params->defaultExtension);
    options.fileType = filter.OpenDialogStart(filterIndex);
    CVxFileDialog dialog(options, filter, ParentOf(*params),
                         [&] { return host(params, fileSys, paths, count, filterIndex) != 0; });
    SetTitle(dialog, *params);
    if (dialog.DoModal() != vx::fw::Dialog::IdOk) return false;
    if (dialog.Browsed()) return true;
    const std::vector<std::wstring>& chosen = dialog.Paths();
    SetCurrentPathPreference(FolderOf(chosen.front()), kQzOpenPath);
    const ASFileSys chosenFileSys = ChosenFileSys(dialog);
    ASPathName* array = MakePathNames(chosenFileSys, chosen);
    if (fileSys) *fileSys = chosenFileSys;
    if (count) *count = static_cast<ASUns16>(chosen.size());
    if (filterIndex) *filterIndex = filter.OpenDialogChoice(dialog.FileType());
    if (paths)
        *paths = array;
    else
        ReleasePathNames(chosenFileSys, array, chosen.size());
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
    const FileDialogFilter filter = FilterOf(*params);
    const std::wstring proposedFolder = ProposedFolder(*params);
    const bool lastFolder = UsesLastFolder();
    CVxFileDialog::Options options;
    options.open = false;
    options.fileName = ProposedName(*params);
    options.folder = SaveDialogFolder(proposedFolder, lastFolder);
    options.defaultExtension = WideTextOf(params->defaultExtension);
    options.fileType = filter.SaveDialogStart(filterIndex);
    options.askToReplace = !(params->flags & kAVOpenSaveCallerAsksToReplace);
    CVxFileDialog dialog(options, filter, ParentOf(*params),
                         [&] { return host(params, fileSys, path, filterIndex) != 0; });
    SetTitle(dialog, *params);
    if (dialog.DoModal() != vx::fw::Dialog::IdOk) return false;
    if (dialog.Browsed()) return true;
    const std::wstring& chosen = dialog.Paths().front();
    // The caller's folder is remembered only for "the last folder"; a folder the user went to is
    // remembered as the last open folder when that preference is off.
    if (proposedFolder.empty())
        SetCurrentPathPreference(FolderOf(chosen), lastFolder ? kQzSaveAsPath : kQzOpenPath);
    else if (lastFolder)
        SetCurrentPathPreference(
            LocalFolderListing::IsFolder(proposedFolder) ? proposedFolder : FolderOf(proposedFolder), kQzSaveAsPath);
    const ASFileSys chosenFileSys = ChosenFileSys(dialog);
    ASPathName made = nullptr;
    try {
        made = MakePathName(chosenFileSys, chosen);
    } catch (...) {
        vx::RethrowGuarded(kDialogSource, "AVAppSaveDialog_Internal", kSaveFailureLine);
    }
    if (fileSys) *fileSys = chosenFileSys;
    if (filterIndex) *filterIndex = FileDialogFilter::SaveDialogChoice(dialog.FileType());
    if (path)
        *path = made;
    else
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(chosenFileSys, made);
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
