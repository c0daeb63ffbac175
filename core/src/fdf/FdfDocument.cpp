/*
 * Opens FDF files and keeps the name of the document each belongs to. Open reads the target
 * through the caller's file system, resolves it for local files, and only then makes and registers
 * the object, so a failed open leaves no handle behind. Close and FreeAll take objects out of the
 * live set before deleting them.
 */
#include "FdfDocument.h"

#include <filesystem>

#include "files/CoreFile.h"
#include "runtime/CoreRuntime.h"
#include "files/DefaultFileSys.h"
#include "fdf/FdfReader.h"
#include "files/FileSysRegistry.h"
#include "runtime/LiveHandles.h"
#include "runtime/MuPdfContext.h"
#include "NativePath.h"
#include "text/PdfTextString.h"

namespace vx::core {

namespace {
LiveHandles<FdfDocument>& LiveFdfs()
{
    static LiveHandles<FdfDocument> live;
    return live;
}

std::string ReadTarget(ASFileSys fileSys, ASPathName path)
{
    CoreRuntime& core = CoreRuntime::Get();
    fz_context* ctx = core.MuPdf().ForThisThread();
    if (!ctx) CoreErrors::Raise(kVxErrNoMemory);
    CoreFile* file = nullptr;
    if (ASErrorCode code = CoreFile::Open(core.FileSystems().Resolve(fileSys), path, kASFileRead, file))
        CoreErrors::Raise(code);
    std::string target;
    ASErrorCode code = FdfReader::ReadTarget(ctx, *file, target);
    // Closed before the code is looked at, since Raise would leave the function with the file
    // open.
    file->Close();
    if (code) CoreErrors::Raise(code);
    return target;
}
}  // namespace

FdfDocument& FdfDocument::Open(ASFileSys fileSys, ASPathName path)
{
    std::string target = ReadTarget(fileSys, path);
    DefaultFileSys& local = CoreRuntime::Get().FileSys();
    // Only the default file system's paths can be turned into native ones; for others the name
    // stays as the FDF gives it.
    if (local.IsThis(fileSys)) target = Resolved(target, local.NativePath(path));
    auto* fdf = new FdfDocument(std::move(target));
    LiveFdfs().Add(fdf);
    return *fdf;
}

// With the FDF at /a/b/form.fdf, "../doc.pdf" becomes /a/doc.pdf, while an absolute name replaces
// the folder altogether.
std::string FdfDocument::Resolved(const std::string& targetName, const std::string& fdfPath)
{
    namespace fs = std::filesystem;
    fs::path name = vx::NativePath::ToBytes(pdftext::Decode(targetName));
    // An empty name must stay empty, or joining it would give the folder itself as the target.
    if (name.empty()) return targetName;
    fs::path full = (fs::path(fdfPath).parent_path() / name).lexically_normal();
    return pdftext::Encode(vx::NativePath::FromBytes(full.string()));
}

FdfDocument& FdfDocument::FromHandle(FDFDoc doc) { return LiveFdfs().Check(doc); }

void FdfDocument::Close(FDFDoc doc) { delete &LiveFdfs().Take(doc); }

void FdfDocument::FreeAll()
{
    for (FdfDocument* fdf : LiveFdfs().TakeAll()) delete fdf;
}

}  // namespace vx::core
