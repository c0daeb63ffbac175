/*
 * Turns the document calls of a C-style function table into calls on PdDocument and its parts.
 * Fill puts the functions into the table; most of them check the handle and run their work through
 * WithDoc, with plain values and pointers crossing the boundary. A document comes from DocOpen or
 * DocCreate and its handle stays valid until DocClose. Saving and reading again are passed on to
 * DocSaver, information and metadata to DocInfo.
 */
#include "PDModelDocEntries.h"

#include <algorithm>
#include <cstring>

#include "files/CoreFile.h"
#include "files/DefaultFileSys.h"
#include "files/FileSysRegistry.h"
#include "files/ScratchFile.h"
#include "runtime/CoreRuntime.h"
#include "document/DocInfo.h"
#include "document/DocSaver.h"
#include "errors/EntryGuard.h"
#include "document/PdDocument.h"
#include "runtime/TableFill.h"
#include "tables/PDModelTable.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

namespace {
// Runs body with the open document of a handle.
template <class Body>
auto WithDoc(PDDoc doc, Body&& body)
{
    // The handle is looked up inside the guard, so a stale, closed or busy document raises under
    // the same EntryGuard as a failure in the body.
    return EntryGuard::Run([&] { return body(PdDocument::FromHandle(doc)); });
}

// The handle returned carries the document's first reference, which DocClose gives up.
PDDoc PDModel_DocCreate()
{
    return EntryGuard::Run([] { return PdDocument::Create(CoreRuntime::Get().MuPdf())->Handle(); });
}

// The CosDoc is the same pointer as the PDDoc under another type, so the two handles share one
// lifetime.
CosDoc PDModel_DocGetCosDoc(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return d.CosHandle(); });
}

PDDoc PDModel_DocFromCosDoc(CosDoc doc)
{
    // The cast alone proves nothing; FromHandle raises if the pointer is not a live, open
    // document, and otherwise the same address goes back as a PDDoc.
    return EntryGuard::Run([&] { return PdDocument::FromHandle(reinterpret_cast<PDDoc>(doc)).Handle(); });
}

// An open's password procedure is handed a document that is already registered, and PdDocument
// asks the same security object for the outcome once the procedure returns.
ASInt32 PDModel_DocAuthorize(PDDoc doc, ASInt32 permission, const char* password)
{
    return WithDoc(doc, [&](PdDocument& d) { return d.Security().Authorize(d, permission, password); });
}

ASInt32 PDModel_DocGetPermissions(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return d.Security().Permissions(d); });
}

// The last argument is accepted for the signature and has no effect.
ASInt32 PDModel_DocPermRequest(PDDoc doc, ASInt32 object, ASInt32 operation, void*)
{
    return WithDoc(doc, [&](PdDocument& d) { return d.Security().Request(d, object, operation); });
}

Atom PDModel_DocGetSecurityHandlerName(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return d.Security().HandlerName(d); });
}

// A method is told by its handler's name ("Standard" for passwords, "Adobe.PubSec" ...).
Atom PDModel_DocGetSecurityMethodName(PDDoc doc) { return PDModel_DocGetSecurityHandlerName(doc); }

const PDStdSecurityData* PDModel_DocGetSecurityData(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return d.Security().Data(d); });
}

// No entry sets new security, so none is ever pending.
const PDStdSecurityData* PDModel_DocGetNewSecurityData(PDDoc doc)
{
    // Looked up for the check alone: a stale or closed handle raises instead of quietly giving
    // null.
    PdDocument::FromHandle(doc);
    return nullptr;
}

// These are the flags in which PdDocument marks a repaired file as needing a full save, so that
// mark is kept beside what callers set.
ASInt32 PDModel_DocGetFlags(PDDoc doc)
{
    return WithDoc(doc, [](PdDocument& d) { return d.Flags().Get(); });
}

void PDModel_DocSetFlags(PDDoc doc, ASInt32 flags)
{
    WithDoc(doc, [&](PdDocument& d) { d.Flags().Set(flags); });
}

void PDModel_DocClearFlags(PDDoc doc, ASInt32 flags)
{
    WithDoc(doc, [&](PdDocument& d) { d.Flags().Clear(flags); });
}

void PDModel_DocGetVersion(PDDoc doc, ASInt16* major, ASInt16* minor)
{
    // The version comes as one number, tens for major and units for minor: 17 gives 1 and 7, 20
    // gives 2 and 0. Either pointer may be null when the caller wants only one part.
    int version = WithDoc(doc, [](PdDocument& d) { return DocInfo::Version(d); });
    if (major) *major = static_cast<ASInt16>(version / 10);
    if (minor) *minor = static_cast<ASInt16>(version % 10);
}

// With a buffer: the bytes placed in it (ended when there is room); without: the whole length.
ASInt32 PDModel_DocGetInfoText(PDDoc doc, const char* key, char* buffer, ASInt32 size)
{
    // A negative size matters only with a buffer, where the conversion to size_t would make it
    // huge; without one the size is not looked at.
    if (!key || (buffer && size < 0)) CoreErrors::Raise(kVxErrBadParameter);
    std::string text = WithDoc(doc, [&](PdDocument& d) { return DocInfo::Text(d, key); });
    if (!buffer) return static_cast<ASInt32>(text.size());
    // A text of 5 bytes in a buffer of 5 fills it with no ending zero and returns 5; in a buffer
    // of 6 it is ended and still returns 5; in a buffer of 3 it is cut and returns 3. With size 0
    // nothing is written.
    size_t placed = std::min(text.size(), static_cast<size_t>(size));
    std::memcpy(buffer, text.data(), placed);
    if (placed < static_cast<size_t>(size)) buffer[placed] = '\0';
    return static_cast<ASInt32>(placed);
}

void PDModel_DocSetInfoText(PDDoc doc, const char* key, const char* bytes, ASInt32 length)
{
    if (!key || length < 0 || (length > 0 && !bytes)) CoreErrors::Raise(kVxErrBadParameter);
    // The length decides, so the bytes need no ending zero and may contain zeros. Null bytes are
    // accepted with length 0 and make an empty text.
    std::string text(bytes ? bytes : "", static_cast<size_t>(length));
    WithDoc(doc, [&](PdDocument& d) { DocInfo::SetText(d, key, text); });
}

ASText PDModel_DocGetXMPMetadata(PDDoc doc)
{
    std::string xml = WithDoc(doc, [](PdDocument& d) { return DocInfo::Metadata(d); });
    // Empty metadata is told to the caller as a null text, not as an empty one.
    if (xml.empty()) return nullptr;
    return ASExtra_TextFromString(xml.c_str(), kHostEncoding);
}

void PDModel_DocSetXMPMetadata(PDDoc doc, ASText metadata)
{
    // Uses the same encoding as DocGetXMPMetadata, so what one gives out the other takes in alike.
    std::string xml = ASExtra_TextGetString(metadata, kHostEncoding);
    WithDoc(doc, [&](PdDocument& d) { DocInfo::SetMetadata(d, xml); });
}

void PDModel_DocSave(PDDoc doc, ASInt32 flags, ASPathName path, ASFileSys fileSys, ProgressMonitorProcs* monitor,
                     void* monitorData)
{
    WithDoc(doc, [&](PdDocument& d) { DocSaver::Save(d, flags, path, fileSys, {monitor, monitorData}); });
}

void PDModel_DocSaveToFile(PDDoc doc, ASInt32 flags, ASFile file, ProgressMonitorProcs* monitor, void* monitorData)
{
    WithDoc(doc, [&](PdDocument& d) {
        // The file handle is resolved after the document's, inside the guard, so a bad document is
        // reported first.
        DocSaver::SaveToFile(d, flags, CoreFile::FromHandle(file), {monitor, monitorData});
    });
}

void PDModel_DocReadFrom(PDDoc doc, ASPathName path, ASFileSys fileSys)
{
    WithDoc(doc, [&](PdDocument& d) { DocSaver::ReadFrom(d, path, fileSys); });
}

PDDoc PDModel_DocOpen(ASPathName path, ASFileSys fileSys, PDAuthProc authProc, ASBool doRepair)
{
    CoreRuntime& core = CoreRuntime::Get();
    if (!path) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        CoreFile* file = nullptr;
        ASFileSysRec& resolved = core.FileSystems().Resolve(fileSys);
        if (ASErrorCode code = CoreFile::Open(resolved, path, kASFileRead, file)) CoreErrors::Raise(code);
        // PdDocument::Open takes charge of the file and closes it if the open fails, so nothing
        // has to be undone here.
        PDDoc doc = PdDocument::Open(core.MuPdf(), *file, authProc, doRepair != 0)->Handle();
        // Reached only after a successful open, and only for the core's own file system, since it
        // is that system's NativePath that turns the path into a native one.
        if (core.FileSys().IsThis(&resolved)) ScratchFile::RemoveLeftBeside(core.FileSys().NativePath(path));
        return doc;
    });
}

// The file still belongs to the document, which closes it when it goes; a document made by
// DocCreate has none and gives null.
ASFile PDModel_DocGetFile(PDDoc doc)
{
    CoreFile* file = PdDocument::FromHandle(doc).File();
    return file ? file->Handle() : nullptr;
}

void PDModel_DocClose(PDDoc doc)
{
    // Checked first, so a stale handle raises before any listener hears of a close.
    PdDocument& document = PdDocument::FromHandle(doc);
    // Sent before Close, because afterwards FromHandle refuses the handle and listeners could no
    // longer use the document.
    CoreRuntime::Get().Notifications().Broadcast<PDDocWillCloseProc>(kPDDocWillClose, doc);
    document.Close();
}

ASInt32 PDModel_DocGetNumPages(PDDoc doc)
{
    return EntryGuard::Run([&] { return PdDocument::FromHandle(doc).PageCount(); });
}
}  // namespace

// The functions above are local to this source, so one that is not put into the table here cannot
// be called from outside.
void PDModelDocEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PDModel_DocOpen);
    VX_PUT_ENTRY(table, PDModel_DocGetFile);
    VX_PUT_ENTRY(table, PDModel_DocClose);
    VX_PUT_ENTRY(table, PDModel_DocGetNumPages);
    VX_PUT_ENTRY(table, PDModel_DocCreate);
    VX_PUT_ENTRY(table, PDModel_DocGetCosDoc);
    VX_PUT_ENTRY(table, PDModel_DocFromCosDoc);
    VX_PUT_ENTRY(table, PDModel_DocAuthorize);
    VX_PUT_ENTRY(table, PDModel_DocGetPermissions);
    VX_PUT_ENTRY(table, PDModel_DocPermRequest);
    VX_PUT_ENTRY(table, PDModel_DocGetSecurityHandlerName);
    VX_PUT_ENTRY(table, PDModel_DocGetSecurityMethodName);
    VX_PUT_ENTRY(table, PDModel_DocGetSecurityData);
    VX_PUT_ENTRY(table, PDModel_DocGetNewSecurityData);
    VX_PUT_ENTRY(table, PDModel_DocGetFlags);
    VX_PUT_ENTRY(table, PDModel_DocSetFlags);
    VX_PUT_ENTRY(table, PDModel_DocClearFlags);
    VX_PUT_ENTRY(table, PDModel_DocGetVersion);
    VX_PUT_ENTRY(table, PDModel_DocGetInfoText);
    VX_PUT_ENTRY(table, PDModel_DocSetInfoText);
    VX_PUT_ENTRY(table, PDModel_DocGetXMPMetadata);
    VX_PUT_ENTRY(table, PDModel_DocSetXMPMetadata);
    VX_PUT_ENTRY(table, PDModel_DocSave);
    VX_PUT_ENTRY(table, PDModel_DocSaveToFile);
    VX_PUT_ENTRY(table, PDModel_DocReadFrom);
}

}  // namespace vx::core
