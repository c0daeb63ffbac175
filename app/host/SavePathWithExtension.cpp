/*
 * Completes a typed save path with an extension and, if wanted, asks before an existing file is
 * replaced. No value means that the user declined.
 */
#include "SavePathWithExtension.h"

#include <filesystem>

#include "NativePath.h"
#include "ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

std::optional<std::wstring> SavePathWithExtension(const std::wstring& path, const std::wstring& extension,
                                                  bool askToReplace)
{
    const fs::path typed = vx::NativePath::ToPath(path);
    // "report" goes on to be extended, but "report.v2" already has an extension and is returned as
    // typed, without any question.
    if (extension.empty() || !typed.has_filename() || typed.has_extension()) return path;
    const std::wstring extended = path + L"." + extension;
    std::error_code error;
    // With the error code, a failed check does not throw and counts as no existing file.
    if (!askToReplace || !fs::exists(vx::NativePath::ToPath(extended), error)) return extended;
    ProgramModuleScope scope;
    const CCT2ASText question(vx::fw::ModuleState::FormatString(ProgramStringIds::kReplaceExistingFile,
                                                                vx::NativePath::Shown(vx::NativePath::FromPath(typed.filename()) + L"." + extension).c_str())
                                  .c_str());
    if (!VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(question.Get())) return std::nullopt;
    return extended;
}
