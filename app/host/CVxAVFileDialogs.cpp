#include "CVxAVFileDialogs.h"

#include <wx/filedlg.h>

#include <filesystem>
#include <vector>

#include "FileDialogFilter.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "PlugInTableCells.h"
#include "ProgramModuleScope.h"
#include "TypedHostEntry.h"
#include "Utilities/CASText2CT.h"
#include "Utilities/QzPreferenceText.h"
#include "VxGuard.h"
#include "model/ModuleState.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr int kAllFilesText = 61442;

bool HasFilterArray(const AVOpenSaveDialogParams& params)
{
    return params.fileFilters && *params.fileFilters;
}

void CheckOpenParams(const AVOpenSaveDialogParams* params, const char* entry)
{
    const bool bad = !params || params->size != sizeof(AVOpenSaveDialogParams) ||
                     (!(params->flags & kAVOpenSaveAllowAllFiles) && !HasFilterArray(*params)) ||
                     (params->numFileFilters != 0 && !HasFilterArray(*params)) ||
                     (HasFilterArray(*params) && params->numFileFilters == 0);
    if (bad) HostRaise(kVxErrBadParameter, kSource, __LINE__, entry);
}

void CheckSaveParams(const AVOpenSaveDialogParams* params, const char* entry)
{
    const bool bad = !params || params->size != sizeof(AVOpenSaveDialogParams) || params->numFileFilters == 0 ||
                     !HasFilterArray(*params);
    if (bad) HostRaise(kVxErrBadParameter, kSource, __LINE__, entry);
}

bool UsesLastFolder()
{
    return VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(TheHostApplication().preferences.GetCab("kPreferences"),
                                                      "kPrefGeneralUseLastDirectory", false) != 0;
}

std::wstring TextOf(ASText text)
{
    const CASText2CT wide(text);
    return wide.Get() ? wide.Get() : L"";
}

wxWindow* MainWindow()
{
    return reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow);
}

wxString TitleOf(const AVOpenSaveDialogParams& params, const char* standard)
{
    const std::wstring title = TextOf(params.windowTitle);
    return title.empty() ? wxString(standard) : wxString(title);
}

// The folder a caller asked the dialog to start in; empty for none.
std::wstring DisplayPathOf(ASPathName pathName)
{
    if (!pathName) return {};
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
    std::wstring path;
    try {
        if (VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, pathName, text) == 0) path = TextOf(text);
    } catch (...) {
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
        throw;
    }
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    return path;
}

std::wstring FolderOf(const wxString& path)
{
    return fs::path(path.ToStdWstring()).parent_path().wstring();
}

ASPathName DefaultPathName(const std::wstring& path)
{
    ASPathName pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
        VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(), VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"), path.c_str(),
        nullptr);
    if (!pathName) HostRaise(kVxErrGeneral, kSource, __LINE__, __func__);
    return pathName;
}

void ReleasePathName(ASPathName pathName)
{
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(), pathName);
}

// The chosen files as core path names in an array of core memory; everything made so far is
// freed when one cannot be made.
ASPathName* PathNameArray(const wxArrayString& chosen)
{
    auto* array = static_cast<ASPathName*>(VX_ENTRY(gASHFT, AS_MemAlloc)(chosen.size() * sizeof(ASPathName)));
    if (!array) HostRaise(kVxErrNoMemory, kSource, __LINE__, __func__);
    size_t made = 0;
    try {
        for (; made < chosen.size(); ++made) array[made] = DefaultPathName(chosen[made].ToStdWstring());
    } catch (...) {
        for (size_t i = 0; i < made; ++i) ReleasePathName(array[i]);
        VX_ENTRY(gASHFT, AS_MemFree)(array);
        throw;
    }
    return array;
}

bool WorkSiteOpens(ASFileSys* fileSys, ASPathName** paths, ASUns16* count, ASInt16* filterIndex)
{
    if (!VX_ENTRY(gWorkSiteHFT, WorkSite_OpenDialog)(nullptr, nullptr, paths, count, 1)) return false;
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    if (filterIndex) *filterIndex = kAVAllFilesFilterIndex;
    return true;
}

ASBool AVAppOpenDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths,
                                ASUns16* count, ASInt16* filterIndex)
{
    ProgramModuleScope scope;
    CheckOpenParams(params, __func__);
    if (gWorkSiteHFT.table && VX_ENTRY(gWorkSiteHFT, WorkSite_UseOpenDialog)())
        return WorkSiteOpens(fileSys, paths, count, filterIndex);
    const FileDialogFilter filter =
        FileDialogFilter::FromParams(*params, vx::fw::ModuleState::String(kAllFilesText));
    const bool lastFolder = UsesLastFolder();
    const long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST | (params->flags & kAVOpenSaveMultiple ? wxFD_MULTIPLE : 0);
    const std::wstring suggested = DisplayPathOf(params->initialPathName);
    const std::wstring folder = !suggested.empty() ? suggested
                                : lastFolder       ? GetCurrentPathPreference(kQzOpenPath)
                                                   : std::wstring();
    wxFileDialog dialog(MainWindow(), TitleOf(*params, wxFileSelectorPromptStr), folder, wxEmptyString,
                        filter.Wildcard(), style);
    dialog.SetFilterIndex(filter.OpenDialogStart(filterIndex));
    if (dialog.ShowModal() != wxID_OK) return false;
    wxArrayString chosen;
    dialog.GetPaths(chosen);
    if (chosen.empty()) return false;
    VX_GUARD_TRY
    if (lastFolder) SetCurrentPathPreference(FolderOf(chosen[0]), kQzOpenPath);
    if (paths) *paths = PathNameArray(chosen);
    VX_GUARD_RETHROW(kSource)
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    if (count) *count = static_cast<ASUns16>(chosen.size());
    if (filterIndex) *filterIndex = filter.OpenDialogChoice(dialog.GetFilterIndex());
    return true;
}

bool WorkSiteSaves(const AVOpenSaveDialogParams& params, ASFileSys* fileSys, ASPathName* path, ASInt16* filterIndex)
{
    if (path) {
        const std::wstring initial = TextOf(params.initialFileName);
        ASPathName named = initial.empty() ? nullptr : DefaultPathName(initial);
        ASPathName chosen = nullptr;
        try {
            chosen = VX_ENTRY(gWorkSiteHFT, WorkSite_SaveDialog)(named);
        } catch (...) {
            if (named) ReleasePathName(named);
            throw;
        }
        if (named) ReleasePathName(named);
        if (!chosen) return false;
        *path = chosen;
    }
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    if (filterIndex) *filterIndex = 0;
    return true;
}

ASBool AVAppSaveDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path,
                                ASInt16* filterIndex)
{
    ProgramModuleScope scope;
    CheckSaveParams(params, __func__);
    if (gWorkSiteHFT.table && VX_ENTRY(gWorkSiteHFT, WorkSite_UseSaveDialog)())
        return WorkSiteSaves(*params, fileSys, path, filterIndex);
    const FileDialogFilter filter =
        FileDialogFilter::FromParams(*params, vx::fw::ModuleState::String(kAllFilesText));
    const bool lastFolder = UsesLastFolder();
    const fs::path initial(TextOf(params->initialFileName));
    const std::wstring suggested = DisplayPathOf(params->initialPathName);
    const std::wstring folder = !suggested.empty() ? suggested
                                : lastFolder       ? GetCurrentPathPreference(kQzSaveAsPath)
                                                   : initial.parent_path().wstring();
    wxFileDialog dialog(MainWindow(), TitleOf(*params, wxFileSelectorPromptStr), folder,
                        initial.filename().wstring(), filter.Wildcard(), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.SetFilterIndex(filter.SaveDialogStart(filterIndex));
    if (dialog.ShowModal() != wxID_OK) return false;
    const wxString chosen = dialog.GetPath();
    VX_GUARD_TRY
    if (lastFolder) SetCurrentPathPreference(FolderOf(chosen), kQzSaveAsPath);
    if (path) *path = DefaultPathName(chosen.ToStdWstring());
    VX_GUARD_RETHROW(kSource)
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    if (filterIndex) *filterIndex = FileDialogFilter::SaveDialogChoice(dialog.GetFilterIndex());
    return true;
}

}  // namespace

void InstallFileDialogEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppOpenDialog_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppSaveDialog_Internal);
}
