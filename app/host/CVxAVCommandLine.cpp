/*
 * Carries out a command line once ParsedCommandLine has split it into a mode and a list of files.
 * Process puts the whole line off while the document manager is busy, then picks one job by mode;
 * plain and dropped files are sorted further by extension. Jobs for a plug-in first test that its
 * table exists. Calls into the core and the plug-ins mostly run inside a logging guard, so that an
 * error in one file does not keep the next from being handled. Core documents are held by an owner
 * that closes them unless a view takes them over.
 */
#include "CVxAVCommandLine.h"

#include <wx/filedlg.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "CVxAVPathName.h"
#include "CVxDocManager.h"
#include "Files/QzPathText.h"
#include "GUI/QzHostServices.h"
#include "HostApplication.h"
#include "LowerExtension.h"
#include "NativePath.h"
#include "PlugInTableCells.h"
#include "ProgramModuleScope.h"
#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Converters/CPDF2CT.h"
#include "Utilities/QzGuard.h"
#include "VxErrors.h"
#include "model/ModuleState.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/FDFTable.h"
#include "tables/PDModelTable.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/FileDialog.h"

namespace fs = std::filesystem;

namespace {

using Mode = ParsedCommandLine::Mode;

constexpr const char* kSource = "CVxAVApp";
constexpr const char* kProcess = "CVxAVApp::ProcessCommandLine";
// Positions and counts of PDModel_DocInsertPages.
constexpr ASInt32 kBeforeFirstPage = -1;
constexpr ASInt32 kAfterLastPage = -2;
constexpr ASInt32 kAllPages = -3;

// A core document closed with the object unless it was handed on.
struct DocCloser {
    // unique_ptr calls this only for a non-null pointer, so a document that did not open is never
    // passed to the close entry.
    void operator()(_t_PDDoc* doc) const { VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc); }
};
using OpenDoc = std::unique_ptr<_t_PDDoc, DocCloser>;

OpenDoc OpenCoreDocument(const CVxAVPathName& path)
{
    OpenDoc doc(VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(path.Get(), path.FileSys(), nullptr, 0));
    // A failed open is raised as an error here, which is why callers use the result without
    // testing it for null.
    if (!doc) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, kSource, __LINE__, __func__);
    return doc;
}

// New and unsaved: saving it asks for a place.
void MarkTemporary(AVDoc doc)
{
    // Callers pass on what they got, the front document or the result of an open, and either may
    // be null.
    if (!doc) return;
    VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc),
                                                kPDDocRequiresFullSave | kPDDocIsTemporary);
}

std::wstring FileNameOf(const std::wstring& path)
{
    const QzPathParts parts = QzSplitPath(path);
    return parts.name + parts.extension;
}

// The array only points into the strings of files, so it is valid while that vector lives
// unchanged. Callers build it inside the call expression, where the temporary lasts until the
// plug-in returns.
std::vector<const wchar_t*> FileArray(const std::vector<std::wstring>& files)
{
    std::vector<const wchar_t*> array;
    for (const std::wstring& file : files) array.push_back(file.c_str());
    return array;
}

// The document the form data names, resolved against the FDF file's folder.
std::wstring FormTargetOf(FDFDoc fdf, const std::wstring& fdfPath)
{
    // The first call, without a buffer, asks for the length; the second fetches the text. The
    // buffer is zeroed and two bytes longer, so a path of 10 bytes gets 12 and stays terminated. A
    // negative length counts as 0.
    const ASInt32 length = VX_ENTRY(gFDFHFT, FDF_DocGetFilePath)(fdf, nullptr, 0);
    std::vector<char> buffer(static_cast<size_t>(std::max(length, 0)) + 2, 0);
    VX_ENTRY(gFDFHFT, FDF_DocGetFilePath)(fdf, buffer.data(), static_cast<ASInt32>(buffer.size()));
    const CPDF2CT named(reinterpret_cast<const unsigned char*>(buffer.data()), length);
    const fs::path target = vx::NativePath::ToPath(named.Get() ? named.Get() : L"");
    // An empty name goes back empty; the caller then finds no such file and asks the user.
    if (target.empty() || target.is_absolute()) return vx::NativePath::FromPath(target);
    // The FDF path is made absolute first, because it may be relative to the working folder. For
    // example, /forms/a.fdf naming ../docs/b.pdf gives /docs/b.pdf.
    return vx::NativePath::FromPath((fs::absolute(vx::NativePath::ToPath(fdfPath)).parent_path() / target).lexically_normal());
}

// Asks the user for the document of the form data; empty when they do not give one.
std::wstring AskForFormTarget()
{
    // The strings below are read from the current resource module, which this scope makes the
    // program's own for as long as the function runs.
    ProgramModuleScope scope;
    const CCT2ASText question(vx::fw::ModuleState::String(ProgramStringIds::kFormTargetMissing).c_str());
    // A refusal here and a cancelled dialog below both give an empty path, which ends the import
    // quietly.
    if (!VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(question.Get())) return {};
    vx::fw::FileDialog dialog(TheHostApplication().MainWindow(),
                        vx::fw::ModuleState::String(ProgramStringIds::kFormTargetTitle), wxEmptyString, wxEmptyString,
                        vx::fw::ModuleState::String(ProgramStringIds::kFormTargetFilter),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    return dialog.ShowModal() == wxID_OK ? dialog.ChosenPath() : std::wstring();
}

}  // namespace

ASInt32 CVxAVCommandLine::Process(const std::vector<std::wstring>& arguments)
{
    if (m_documents.IsBusy()) {
        // The line runs later, when this object may be gone, so the lambda copies the arguments
        // and the restore function and does not capture this. The document manager is held by
        // pointer and must still exist then. The second Process tests for a busy manager again, so
        // the line may wait more than once.
        m_documents.WhenFree([documents = &m_documents, restore = m_restoreAfterRestart, arguments] {
            CVxAVCommandLine(*documents, restore).Process(arguments);
        });
        return 0;
    }
    const ParsedCommandLine line = ParsedCommandLine::Parse(arguments);
    const std::vector<std::wstring>& files = line.files;
    switch (line.mode) {
    case Mode::None: return OpenByExtension(line, true);
    // A drop without files gives -1, while a plain start without files gives 0 through
    // OpenByExtension. Dropped files are never marked temporary, whatever the line says.
    case Mode::Drop: return files.empty() ? -1 : OpenByExtension(line, false);
    case Mode::Create:
        for (const std::wstring& file : files) CreatePDFFromFile(file, 0, line.open);
        return 1;
    case Mode::CreateCombined:
        if (gCreatePDFHFT.table)
            QZ_LOG_AND_GO_ON(kSource, kProcess, [&] {
                VX_ENTRY(gCreatePDFHFT, CreatePDF_CreateFromFiles)(FileArray(files).data(),
                                                                  static_cast<ASInt32>(files.size()), 0, 0, 0, 0);
            });
        return -1;
    case Mode::ExportW:
    case Mode::ExportR:
        if (gExportPDFHFT.table)
            QZ_LOG_AND_GO_ON(kSource, kProcess, [&] {
                // Both entries take the same arguments, so the mode only chooses which one is
                // called.
                auto exportFiles = line.mode == Mode::ExportW ? VX_ENTRY(gExportPDFHFT, ExportPDF_ExportFilesW)
                                                              : VX_ENTRY(gExportPDFHFT, ExportPDF_ExportFilesR);
                exportFiles(FileArray(files).data(), static_cast<ASInt32>(files.size()));
            });
        return 1;
    case Mode::Fdf:
        for (const std::wstring& file : files) OpenFDFFile(file);
        return 0;
    case Mode::Restart:
        // The function is empty when the constructor was given none, and calling an empty
        // std::function would throw.
        if (m_restoreAfterRestart) m_restoreAfterRestart();
        return -1;
    case Mode::Insert:
        // The target comes first and the source second; any other number of files does nothing.
        // The switch says "before" and the parameter says "after", hence the negation.
        if (files.size() == 2) InsertPagesInDocument(files[0], files[1], !line.before, line.open);
        return 0;
    case Mode::Print: Print(files, !line.noDialog, nullptr); return 0;
    case Mode::PrintTo:
        if (files.size() >= 2) {
            std::vector<std::wstring> printed = files;
            // The second name is the printer, not a file, and is taken out of the list. For
            // example, a.pdf, Office, b.pdf prints a.pdf and b.pdf on Office.
            printed.erase(printed.begin() + 1);
            Print(printed, !line.noDialog, files[1].c_str());
        }
        return 0;
    }
    return -1;
}

ASInt32 CVxAVCommandLine::OpenByExtension(const ParsedCommandLine& line, bool markTemporary)
{
    // 2 means that no file has been counted yet and is never returned, because the first file
    // replaces it. A PDF gives 0, a text file after it -1, and -1 then stays whatever follows.
    ASInt32 summary = line.files.empty() ? 0 : 2;
    for (const std::wstring& file : line.files) {
        const std::wstring extension = LowerExtension(file);
        const bool pdfOrFdf = extension == L".pdf" || extension == L".fdf";
        if (extension == L".fdf") {
            OpenFDFFile(file);
        } else if (extension == L".pdf") {
            m_documents.OpenDocument(file);
            if (markTemporary && line.temporary)
                QZ_LOG_AND_GO_ON(kSource, kProcess, [] { MarkTemporary(TheHostApplication().frontDocument); });
        } else if (gCreatePDFHFT.table) {
            CreatePDFFromFile(file, 0, true);
        } else {
            // With nothing to convert it, it may still be a PDF under another name; the document
            // manager tells the user when it is not.
            m_documents.OpenDocument(file);
        }
        if (pdfOrFdf)
            summary = summary == 0 || summary == 2 ? 0 : -1;
        else
            summary = summary == 1 || summary == 2 ? 1 : -1;
    }
    return summary;
}

void CVxAVCommandLine::Print(const std::vector<std::wstring>& files, bool showDialog, const wchar_t* printer)
{
    if (!gPrintHFT.table) return;
    QZ_LOG_AND_GO_ON(kSource, kProcess, [&] {
        VX_ENTRY(gPrintHFT, Print_PrintFiles)(FileArray(files).data(), static_cast<ASInt32>(files.size()),
                                              showDialog ? 1 : 0, printer);
    });
}

bool CVxAVCommandLine::CreatePDFFromFile(const std::wstring& path, ASInt32 flags, bool open)
{
    if (!gCreatePDFHFT.table) return false;
    return QZ_GUARDED(kSource, "CVxAVApp::CreatePDFFromFile", [&] {
        OpenDoc doc(VX_ENTRY(gCreatePDFHFT, CreatePDF_CreateFromFile)(path.c_str(), flags));
        // The plug-in tells the user why it made nothing.
        if (!doc) return;
        // release hands the document to the new view, so the closer leaves it alone. Without open
        // it is still owned here and is closed when the lambda ends.
        if (open) MarkTemporary(VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(doc.release(), nullptr));
    });
}

void CVxAVCommandLine::InsertPagesInDocument(const std::wstring& target, const std::wstring& source, bool after,
                                             bool open)
{
    ProgramModuleScope scope;
    QZ_LOG_AND_GO_ON(kSource, "InsertPagesInDocument", [&] {
        const CVxAVPathName targetPath(target);
        const CVxAVPathName sourcePath(source);
        OpenDoc targetDoc = OpenCoreDocument(targetPath);
        {
            // The source is needed only for the copy, so the inner block closes it before the
            // target is shown or saved.
            const OpenDoc sourceDoc = OpenCoreDocument(sourcePath);
            VX_ENTRY(gPDModelHFT, PDModel_DocInsertPages)(targetDoc.get(), after ? kAfterLastPage : kBeforeFirstPage,
                                                          sourceDoc.get(), 0, kAllPages, kPDInsertAll, nullptr,
                                                          nullptr);
        }
        if (open) {
            // The view owns the target from here on, and the changed pages stay unsaved until the
            // user saves them.
            VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(targetDoc.release(), nullptr);
            return;
        }
        VX_ENTRY(gPDModelHFT, PDModel_DocSave)(targetDoc.get(), 0, nullptr, nullptr, nullptr, nullptr);
        // Closed before the note appears, so that the saved file is not held open while the user
        // reads it.
        targetDoc.reset();
        QzAlertNote(vx::fw::ModuleState::FormatString(ProgramStringIds::kPagesInserted, FileNameOf(source).c_str(),
                                                    FileNameOf(target).c_str()));
    });
}

ASInt32 CVxAVCommandLine::OpenFDFFile(const std::wstring& path)
{
    // Both variables live outside the guarded block, because an error inside it skips the rest of
    // the block. The FDF document can then still be closed, and the result still tells a refused
    // file from a later failure.
    FDFDoc fdf = nullptr;
    bool refused = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::OpenFDFFile", [&] {
        const CVxAVPathName fdfPath(path);
        refused = VX_ENTRY(gFDFHFT, FDF_DocOpen)(fdfPath.FileSys(), fdfPath.Get(), 1, &fdf) != 0 || !fdf;
        if (refused) return;
        std::wstring target = FormTargetOf(fdf, path);
        std::error_code error;
        // With an error code, exists answers false instead of throwing, so a path that cannot be
        // examined also leads to the question.
        if (!fs::exists(vx::NativePath::ToPath(target), error)) target = AskForFormTarget();
        if (target.empty()) return;
        const CVxAVPathName targetPath(target);
        AVDoc doc = VX_ENTRY(gZevaDoriHFT, AVDocOpenFromFile_Internal)(targetPath.Get(), targetPath.FileSys(), nullptr);
        // Without the form plug-in's table the PDF is opened but nothing is imported, and the
        // result is still 1.
        if (doc && gAcroFormHFT.table)
            VX_ENTRY(gAcroFormHFT, AcroForm_ImportFDF)(VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc), fdf);
    });
    // Closed only after the import has read from it, and under a guard of its own, so that an
    // error while closing does not reach the caller.
    if (fdf) QZ_LOG_AND_GO_ON(kSource, "CVxAVApp::OpenFDFFile", [fdf] { VX_ENTRY(gFDFHFT, FDF_DocClose)(fdf); });
    // Only a file that does not open as form data is a failure; what went wrong after is logged.
    return refused ? 0 : 1;
}
