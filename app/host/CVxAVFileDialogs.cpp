/*
 * Shows the Open and Save dialogs that plug-ins call through the "ZevaDori" table. Each entry
 * checks its parameters, leaves the choice to the "WorkSite" plug-in when that asks for it, and
 * otherwise works out filter, title and start folder and runs the toolkit's dialog. The result
 * pointers are optional, and path names stored through them belong to the caller. A cancelled
 * toolkit dialog returns false with the results unwritten.
 */
#include "CVxAVFileDialogs.h"

#include <wx/filedlg.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "CVxAVPathName.h"
#include "Files/FileDialogFilter.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "NativePath.h"
#include "PlugInTableCells.h"
#include "ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "SavePathWithExtension.h"
#include "TypedHostEntry.h"
#include "Converters/CASText2CT.h"
#include "Registry/QzPreferenceText.h"
#include "VxGuard.h"
#include "model/ModuleState.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/FileDialog.h"
#include "ui/ToolkitPath.h"
#include "model/WritablePlace.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "CVxAVApp";

// This setting decides both whether the last folder is preferred as the start and whether the
// folder of a new choice is remembered.
bool UsesLastFolder()
{
    return TheHostApplication().preferences.Bool("kPrefGeneralUseLastDirectory", false);
}

wxString TitleOf(const AVOpenSaveDialogParams& params, const char* standard)
{
    const std::wstring title = WideTextOf(params.windowTitle);
    return title.empty() ? wxString(standard) : wxString(title);
}

// The folder a caller asked the dialog to start in; empty for none.
std::wstring DisplayPathOf(ASPathName pathName)
{
    return pathName ? CVxAVPathName::DisplayText(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(), pathName) : std::wstring();
}

std::wstring FolderOf(const std::wstring& path)
{
    return vx::NativePath::FromPath(vx::NativePath::ToPath(path).parent_path());
}

// The first of the candidates that is a folder the user may save into; the last folder used when
// none is. A dialog given no folder would start in the program's working folder, which means
// nothing to the user.
std::wstring SaveFolder(std::initializer_list<std::wstring> candidates)
{
    // With an error code, a folder that cannot be examined counts as missing instead of throwing,
    // and the next candidate is tried. The code itself is not read.
    std::error_code error;
    for (const std::wstring& folder : candidates)
        if (!folder.empty() && fs::is_directory(vx::NativePath::ToPath(folder), error) && vx::fw::WritablePlace::IsFolder(folder)) return folder;
    return QzLastFolderUsed(kQzSaveAsPath);
}

// The chosen files as core path names in an array of core memory; everything made so far is
// freed when one cannot be made.
ASPathName* PathNameArray(const std::vector<std::wstring>& chosen)
{
    std::vector<std::unique_ptr<CVxAVPathName>> names;
    for (const std::wstring& path : chosen) names.push_back(std::make_unique<CVxAVPathName>(path));
    auto* array = static_cast<ASPathName*>(VX_ENTRY(gASHFT, AS_MemAlloc)(names.size() * sizeof(ASPathName)));
    if (!array) HostRaise(kVxErrNoMemory, kSource, __LINE__, __func__);
    // Ownership moves only now, when every name and the array exist. Until here the vector frees
    // the names if a step fails.
    for (size_t i = 0; i < names.size(); ++i) array[i] = names[i]->Release();
    return array;
}

bool WorkSiteOpens(ASFileSys* fileSys, ASPathName** paths, ASUns16* count, ASInt16* filterIndex)
{
    if (!VX_ENTRY(gWorkSiteHFT, WorkSite_OpenDialog)(nullptr, nullptr, paths, count, 1)) return false;
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    // The plug-in's dialog reports no filter, so the caller is told that all files were shown.
    if (filterIndex) *filterIndex = kAVAllFilesFilterIndex;
    return true;
}

ASBool AVAppOpenDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths,
                                ASUns16* count, ASInt16* filterIndex)
{
    ProgramModuleScope scope;
    // The raise does not return, so the code below may use params without testing it again.
    if (!OpenDialogParamsValid(params)) HostRaise(kVxErrBadParameter, kSource, __LINE__, __func__);
    // The table is tested first, because the question itself is an entry in that table.
    if (gWorkSiteHFT.table && VX_ENTRY(gWorkSiteHFT, WorkSite_UseOpenDialog)())
        return WorkSiteOpens(fileSys, paths, count, filterIndex);
    const FileDialogFilter filter =
        FileDialogFilter::FromParams(*params, vx::fw::ModuleState::String(ProgramStringIds::kAllFilesFilter));
    const bool lastFolder = UsesLastFolder();
    const long style = wxFD_OPEN | wxFD_FILE_MUST_EXIST | (params->flags & kAVOpenSaveMultiple ? wxFD_MULTIPLE : 0);
    const std::wstring suggested = DisplayPathOf(params->initialPathName);
    // A folder the caller asks for wins over the last one used. When there is neither, the empty
    // text leaves the starting place to the toolkit.
    const std::wstring folder = !suggested.empty() ? suggested
                                : lastFolder       ? QzLastFolderUsed(kQzOpenPath)
                                                   : std::wstring();
    vx::fw::FileDialog dialog(TheHostApplication().MainWindow(), TitleOf(*params, wxFileSelectorPromptStr),
                              vx::fw::ToolkitPath::ToToolkit(folder), wxEmptyString,
                        filter.Wildcard(), style);
    // filterIndex works both ways: it may bring the filter to start with, and it takes back the
    // one the user left selected.
    dialog.SetFilterIndex(filter.OpenDialogStart(filterIndex));
    if (dialog.ShowModal() != wxID_OK) return false;
    const std::vector<std::wstring> chosen = dialog.ChosenPaths();
    if (chosen.empty()) return false;
    // An error while the folder is remembered or the names are made is passed on to the caller,
    // and the results after the guard are then not written.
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
        const std::wstring initial = WideTextOf(params.initialFileName);
        // The optional keeps the path name alive during the plug-in's dialog. Without a suggested
        // name the plug-in gets null.
        std::optional<CVxAVPathName> named;
        if (!initial.empty()) named.emplace(initial);
        const ASPathName chosen = VX_ENTRY(gWorkSiteHFT, WorkSite_SaveDialog)(named ? named->Get() : nullptr);
        if (!chosen) return false;
        *path = chosen;
    }
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    if (filterIndex) *filterIndex = 0;
    return true;
}

// What the Save dialog starts with, and once it ended with a choice, what the user chose.
struct SaveChoice {
    std::wstring folder;
    std::wstring name;
    int filterIndex;
    // Empty until a dialog ends with OK; folder and name are then cut from it.
    std::wstring path;
};

bool ChooseSavePath(const AVOpenSaveDialogParams& params, const FileDialogFilter& filter, bool dialogAsks,
                    SaveChoice& choice)
{
    // The toolkit asks about replacing a file only when the caller has not said that it will ask
    // itself.
    vx::fw::FileDialog dialog(TheHostApplication().MainWindow(), TitleOf(params, wxFileSelectorPromptStr),
                              vx::fw::ToolkitPath::ToToolkit(choice.folder), vx::fw::ToolkitPath::ToToolkit(choice.name),
                              filter.Wildcard(), wxFD_SAVE | (dialogAsks ? wxFD_OVERWRITE_PROMPT : 0));
    dialog.SetFilterIndex(choice.filterIndex);
    if (dialog.ShowModal() != wxID_OK) return false;
    choice.path = dialog.ChosenPath();
    // Written back so that another round starts where the user left off: /docs/report gives the
    // folder /docs and the name report, with the same filter selected.
    choice.folder = FolderOf(choice.path);
    choice.name = vx::NativePath::FromPath(vx::NativePath::ToPath(choice.path).filename());
    choice.filterIndex = dialog.GetFilterIndex();
    return true;
}

ASBool AVAppSaveDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path,
                                ASInt16* filterIndex)
{
    ProgramModuleScope scope;
    if (!SaveDialogParamsValid(params)) HostRaise(kVxErrBadParameter, kSource, __LINE__, __func__);
    if (gWorkSiteHFT.table && VX_ENTRY(gWorkSiteHFT, WorkSite_UseSaveDialog)())
        return WorkSiteSaves(*params, fileSys, path, filterIndex);
    const FileDialogFilter filter =
        FileDialogFilter::FromParams(*params, vx::fw::ModuleState::String(ProgramStringIds::kAllFilesFilter));
    const bool lastFolder = UsesLastFolder();
    // The suggested name may carry a folder. For /work/a.pdf the name field gets a.pdf, and /work
    // becomes a candidate for the start folder.
    const fs::path initial = vx::NativePath::ToPath(WideTextOf(params->initialFileName));
    const std::wstring suggested = DisplayPathOf(params->initialPathName);
    // Tried in order: the caller's folder, the last one used, the folder of the suggested name,
    // the user's documents. With the setting off the second is empty and is skipped.
    const std::wstring folder = SaveFolder(
        {suggested, lastFolder ? QzLastFolderUsed(kQzSaveAsPath) : L"", vx::NativePath::FromPath(initial.parent_path()), QzDocumentsFolder()});
    const bool dialogAsks = !(params->flags & kAVOpenSaveCallerAsksToReplace);
    std::optional<std::wstring> chosen;
    SaveChoice choice{folder, vx::NativePath::FromPath(initial.filename()), filter.SaveDialogStart(filterIndex)};
    // The user who keeps the file already there under the name with its extension goes back to
    // the dialog with the name, as the dialog's own question does.
    while (!chosen) {
        if (!ChooseSavePath(*params, filter, dialogAsks, choice)) return false;
        // The toolkit's question covers only the name as typed. If the user types report and the
        // extension makes it report.pdf, a file of that name has to be asked about here; an empty
        // result runs the loop again.
        chosen = SavePathWithExtension(choice.path, WideTextOf(params->defaultExtension), dialogAsks);
    }
    VX_GUARD_TRY
    if (lastFolder) SetCurrentPathPreference(FolderOf(*chosen), kQzSaveAsPath);
    // Release takes the name out of the temporary, which would otherwise free it at the end of
    // this statement.
    if (path) *path = CVxAVPathName(*chosen).Release();
    VX_GUARD_RETHROW(kSource)
    if (fileSys) *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    // The index is the one from the last round of the dialog, the round whose path was accepted.
    if (filterIndex) *filterIndex = FileDialogFilter::SaveDialogChoice(choice.filterIndex);
    return true;
}

}  // namespace

void InstallFileDialogEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppOpenDialog_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppSaveDialog_Internal);
}
