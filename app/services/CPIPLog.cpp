/*
 * Keeps one process-wide record about the program and its current document and sends it to a
 * separate helper process. Start registers handlers for document and shutdown notifications; most
 * of them lead to StoreAction, while named actions arrive through LogAction. Both first ask
 * SkipReport, then update the record and pass it whole to Send. Connect has to find or start the
 * helper separately, as neither Start nor Send does so. Steps that query a document run inside
 * Guarded, so a failure there yields a fallback value.
 */
#include "CPIPLog.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "host/CVxAVKnownFolders.h"
#include "host/CVxAVPathName.h"
#include "host/CoreLibrary.h"
#include "FileCheckSum.h"
#include "host/PlugInTableCells.h"
#include "UsageLogChannel.h"
#include "NativePath.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "tables/AVExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CPIPLog";
constexpr const char* kHelperFile = "VeloxAssistant";
constexpr const wchar_t* kLogFile = L"PIPLog.txt";
// One byte less than the field, leaving room for the closing NUL.
constexpr size_t kMaxActionBytes = sizeof(PIPLogRecord::action) - 1;

// "AcroForm" slots: whether a document has form fields, and XFA forms.
using AcroFormDocProc = ASBool (*)(PDDoc doc);
constexpr int kAcroFormHasFieldsSlot = 1;
constexpr int kAcroFormHasXfaSlot = 58;

struct UsageLog {
    bool registered = false;
    // Reused for all reports and never cleared as a whole: an action report still carries the
    // facts of the document last described.
    PIPLogRecord record{};
    // How many of the coming reports are still to be dropped.
    ASInt16 skipCount = 0;
    // Replaces the value of the next action that is sent; 0 means there is no replacement.
    ASInt32 valueOverride = 0;
    UsageLogChannel channel;
    // The open documents' check sums, read once at the open and again after a save.
    std::map<PDDoc, ASUns32> checkSums;
};

// Lives to the end of the process: handlers and the helper may be reached during exit.
UsageLog& TheLog()
{
    static UsageLog* log = [] {
        auto* made = new UsageLog;
        made->record.processId = static_cast<uint32_t>(getpid());
        return made;
    }();
    return *log;
}

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

// Copies at most the field's room less its NUL, never splitting a UTF-8 character.
template <size_t N>
void CopyText(char (&field)[N], const char* text, size_t maxBytes)
{
    size_t length = std::min(std::strlen(text), maxBytes);
    if (length < std::strlen(text))
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    // The whole field is cleared because the record is sent as raw bytes; the end of a longer
    // earlier text would otherwise go along.
    std::memset(field, 0, N);
    std::memcpy(field, text, length);
}

// The file a core document was read from and its file system; null file when it has none.
struct DocFile {
    ASFile file = nullptr;
    ASFileSys fileSys = nullptr;
    ASPathName path = nullptr;

    explicit DocFile(PDDoc doc) : file(VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(doc))
    {
        // Without a file, path stays null. Callers test path before they use the rest, and the
        // destructor then has nothing to release.
        if (!file) return;
        fileSys = VX_ENTRY(gASHFT, AS_FileGetFileSys)(file);
        path = VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file);
    }
    ~DocFile()
    {
        // The acquired path goes back to the same file system it came from.
        if (path) VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, path);
    }
    DocFile(const DocFile&) = delete;
    DocFile& operator=(const DocFile&) = delete;
};

std::string PlatformPath(const DocFile& file)
{
    ASPlatformPath platform = nullptr;
    if (VX_ENTRY(gASHFT, AS_FileSysAcquirePlatformPath)(file.fileSys, file.path, AtomOf("Wstring"), &platform) != 0 ||
        !platform)
        return {};
    const auto* text = static_cast<const wchar_t*>(VX_ENTRY(gASHFT, AS_PlatformPathGetText)(platform));
    // Copied into a string of its own before the platform path that owns the text is released on
    // the next step.
    std::string path = text ? vx::NativePath::ToBytes(text) : std::string();
    VX_ENTRY(gASHFT, AS_FileSysReleasePlatformPath)(file.fileSys, platform);
    return path;
}

PDDoc PDDocOf(AVDoc doc)
{
    return doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
}

ASInt32 WordAt(const void* record, size_t offset)
{
    ASInt32 word;
    // Copied byte by byte, as a plain offset into a foreign record promises neither the type nor
    // the alignment of an ASInt32.
    std::memcpy(&word, static_cast<const char*>(record) + offset, sizeof word);
    return word;
}

// Logged with the line of the caller's own step.
template <class Body, class Result>
Result Guarded(const char* function, Result onFailure, Body&& body, int callerLine = __builtin_LINE())
{
    // Set beforehand, so that a body that does not finish leaves the caller's fallback value as
    // the result.
    Result result = onFailure;
    QzLogAndGoOn(kSource, function, callerLine, [&] { result = body(); });
    return result;
}

// The document's check sum as last read; read now when it was not.
ASUns32 KnownCheckSum(PDDoc doc)
{
    // Null is answered without an entry in the map.
    if (!doc) return 0;
    auto& known = TheLog().checkSums;
    const auto found = known.find(doc);
    // The assignment belongs to the not-found branch alone. A reading that failed is stored as 0
    // too, so it is not tried again until the entry is erased or overwritten.
    return found != known.end() ? found->second : known[doc] = CPIPLog::GetPDDocCheckSum(doc);
}

}  // namespace

std::wstring CPIPLog::GetPathToPIPLogTxt()
{
    return CVxAVKnownFolders::UserFile(kLogFile);
}

const PIPLogRecord& CPIPLog::Record()
{
    return TheLog().record;
}

void CPIPLog::Connect(bool find)
{
    UsageLog& log = TheLog();
    // A channel whose helper has died does not count as connected, so the search or start below
    // runs again.
    if (log.channel.IsConnected() && log.channel.HelperAlive()) return;
    // With find set, only a helper that is already running is looked for; none is started.
    if (find) {
        log.channel.Find();
        return;
    }
    // A helper that is not installed leaves the log without reports, and that is all.
    const std::string program = CoreLibrary::ProgramFolder() + "/" + kHelperFile;
    const std::wstring file = GetPathToPIPLogTxt();
    if (access(program.c_str(), X_OK) != 0 || file.empty()) return;
    log.channel.StartHelper(program, vx::NativePath::ToBytes(file));
}

void CPIPLog::RegisterHandlers(bool registering)
{
    struct Handler {
        ASInt32 selector;
        AVNotificationProc proc;
    };
    // The notifications pass different arguments, so the handlers differ in signature and are cast
    // to the one type that registration takes. The same list serves both directions, which keeps
    // them matched.
    const Handler handlers[] = {
        {AVDocDidOpen_Selector, reinterpret_cast<AVNotificationProc>(&OnDocDidOpen)},
        {AVDocClosing_Selector, reinterpret_cast<AVNotificationProc>(&OnDocClosing)},
        {FrontDocDidChange_Selector, reinterpret_cast<AVNotificationProc>(&OnFrontDocDidChange)},
        {AVAppShuttingDown_Selector, reinterpret_cast<AVNotificationProc>(&OnShuttingDown)},
        {kPDDocDidSave, reinterpret_cast<AVNotificationProc>(&OnDocDidSave)},
    };
    for (const Handler& h : handlers) {
        if (registering)
            VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(h.selector, QzGetOwnerIdentity(), h.proc, &TheLog());
        else
            VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(h.selector, QzGetOwnerIdentity(), h.proc,
                                                                         &TheLog());
    }
}

void CPIPLog::Start(HWND mainWindow)
{
    UsageLog& log = TheLog();
    // May be called again with another window: the handlers are registered once, the window is
    // stored on each call.
    if (!log.registered) {
        RegisterHandlers(true);
        log.registered = true;
    }
    log.record.window = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(mainWindow));
}

void CPIPLog::Stop()
{
    UsageLog& log = TheLog();
    if (log.registered) {
        RegisterHandlers(false);
        log.registered = false;
    }
    // Cleared so that the record no longer names a running process or window.
    log.record.processId = 0;
    log.record.window = 0;
}

ASInt32 CPIPLog::Send()
{
    switch (TheLog().channel.Send(&TheLog().record, sizeof(PIPLogRecord))) {
    case UsageLogChannel::Result::Sent: return kSent;
    case UsageLogChannel::Result::Dropped: return kDropped;
    case UsageLogChannel::Result::NoHelper: break;
    }
    // With no helper, the caller gets the type of the report that was not sent, instead of kSent
    // or kDropped.
    return TheLog().record.type;
}

bool CPIPLog::SkipReport()
{
    UsageLog& log = TheLog();
    // Each skipped report uses up one count, whether it is an action or a document event. After
    // SkipActions(2), the next two are dropped and the third is sent.
    if (log.skipCount <= 0) return false;
    --log.skipCount;
    return true;
}

void CPIPLog::LogAction(const char* name, ASInt32 value)
{
    UsageLog& log = TheLog();
    // Returns before the override is touched, so a value set for the next action waits for one
    // that is not skipped.
    if (SkipReport()) return;
    log.record.type = PIPLogRecord::kAction;
    CopyText(log.record.action, name ? name : "Unknown", kMaxActionBytes);
    // Used once and then reset. As 0 means none, an override cannot force the value 0.
    log.record.value = log.valueOverride ? log.valueOverride : value;
    log.valueOverride = 0;
    Send();
}

ASInt32 CPIPLog::StoreAction(ASInt32 type, AVDoc doc)
{
    UsageLog& log = TheLog();
    // A skipped event returns the count that is left: with 3 pending, the first returns 2. The
    // record stays as it was.
    if (SkipReport()) return log.skipCount;
    switch (type) {
    case PIPLogRecord::kDocOpened:
        // If this is cut short, the report is still sent, with whatever facts had been filled in
        // by then.
        Guarded("CPIPLog::StoreAction", 0, [doc] {
            FillDocFacts(PDDocOf(doc));
            return 0;
        });
        break;
    case PIPLogRecord::kDocClosing:
        log.record.checksum = Guarded("CPIPLog::StoreAction", 0u, [doc] {
            const PDDoc pdDoc = PDDocOf(doc);
            const ASUns32 checkSum = KnownCheckSum(pdDoc);
            // Erased after it was read, because a document opened later may get the same handle
            // and must not inherit this check sum.
            TheLog().checkSums.erase(pdDoc);
            return checkSum;
        });
        break;
    case PIPLogRecord::kProgramStarted: log.record.checksum = 0; break;
    default: break;
    }
    log.record.type = type;
    return Send();
}

void CPIPLog::FillDocFacts(PDDoc doc)
{
    PIPLogRecord& record = TheLog().record;
    const int64_t size = VX_ENTRY(gASHFT, AS_FileGetEof64)(VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(doc));
    record.fileSize = static_cast<uint32_t>(size);
    // Read anew even if an entry exists, and stored so that later front-document changes need not
    // read the file again.
    record.checksum = TheLog().checkSums[doc] = GetPDDocCheckSum(doc);
    record.origin = GetPDDocOrigin(doc);
    record.pageCount = GetDocNumPages(doc);
    record.hasForms = HasDocAcroform(doc);
    // The XFA question is put to the plug-in only for documents that have form fields.
    record.hasXfaForms = record.hasForms && HasDocXFAForms(doc);
    // The short name goes into the report and also selects the record layout in
    // GetDocSecurityData, so the two have to use the same spellings.
    const char* handler = GetDocSecurity(doc);
    CopyText(record.securityHandler, handler, sizeof record.securityHandler - 1);
    GetDocSecurityData(doc, handler, record.security);
}

void CPIPLog::SkipActions(ASInt16 count)
{
    // Zero and negative counts are ignored. A new count replaces the old one instead of adding to
    // it: 3 followed by 1 skips one report.
    if (count > 0) TheLog().skipCount = count;
}

void CPIPLog::SetActionValue(ASInt32 value)
{
    TheLog().valueOverride = value;
}

ASUns32 CPIPLog::GetPDDocCheckSum(PDDoc doc)
{
    return Guarded("CPIPLog::GetPDDocCheckSum", 0u, [doc]() -> ASUns32 {
        if (!doc) return 0;
        const DocFile file(doc);
        // A document without a file, such as one not saved yet, has the check sum 0, the same
        // value as a failed reading.
        if (!file.path) return 0;
        const std::string path = PlatformPath(file);
        return path.empty() ? 0 : FileCheckSum::Of(path);
    });
}

ASInt32 CPIPLog::GetPDDocOrigin(PDDoc doc)
{
    return Guarded("CPIPLog::GetPDDocOrigin", 0, [doc]() -> ASInt32 {
        const DocFile file(doc);
        if (!file.path) return PIPLogRecord::kLocal;
        // Decided before the path is looked at, so only files of the default file system are
        // sorted into network and local by their leading double slash.
        if (file.fileSys != VX_ENTRY(gASHFT, AS_GetDefaultFileSys)()) return PIPLogRecord::kOtherFileSys;
        const std::wstring path = CVxAVPathName::DisplayText(file.fileSys, file.path);
        const bool network = path.starts_with(L"\\\\") || path.starts_with(L"//");
        return network ? PIPLogRecord::kNetwork : PIPLogRecord::kLocal;
    });
}

ASInt32 CPIPLog::GetDocNumPages(PDDoc doc)
{
    return Guarded("CPIPLog::GetDocNumPages", 0, [doc] { return VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(doc); });
}

bool CPIPLog::HasDocAcroform(PDDoc doc)
{
    return Guarded("CPIPLog::HasDocAcroform", false, [doc] {
        // The table is null while the forms plug-in is not there; the document then counts as
        // having no form fields.
        return gAcroFormHFT.table &&
               reinterpret_cast<AcroFormDocProc>(gAcroFormHFT.table[kAcroFormHasFieldsSlot])(doc) != 0;
    });
}

bool CPIPLog::HasDocXFAForms(PDDoc doc)
{
    return Guarded("CPIPLog::HasDocXFAForms", false, [doc] {
        return gAcroFormHFT.table && reinterpret_cast<AcroFormDocProc>(gAcroFormHFT.table[kAcroFormHasXfaSlot])(doc) != 0;
    });
}

const char* CPIPLog::GetDocSecurity(PDDoc doc)
{
    return Guarded("CPIPLog::GetDocSecurity", "None", [doc]() -> const char* {
        // The result is one of a few string literals, so the pointer stays valid after the call. A
        // handler that is set but not listed here gives "Unknown", no handler at all "None".
        const Atom handler = VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityHandlerName)(doc);
        if (handler == AtomOf("Standard")) return "Standard";
        if (handler == AtomOf("Adobe.PubSec")) return "PubSec";
        if (handler == AtomOf("FOPN_foweb")) return "FileOpen";
        return handler == kNoAtom ? "None" : "Unknown";
    });
}

void CPIPLog::GetDocSecurityData(PDDoc doc, const char* handler, PIPLogRecord::Security& out)
{
    // Cleared first, so that an unsecured document does not keep the facts of the one before.
    out = PIPLogRecord::Security{};
    const void* data = Guarded("CPIPLog::GetDocSecurityData", static_cast<const void*>(nullptr),
                               [doc] { return static_cast<const void*>(VX_ENTRY(gPDModelHFT, PDModel_DocGetSecurityData)(doc)); });
    if (!data) return;
    // Set for any security data, even when the handler has no row below and the other fields stay
    // cleared.
    out.present = 1;
    // Where each handler's own record keeps the facts.
    struct Offsets {
        const char* handler;
        // Byte offsets into the handler's record. For the two passwords and the permissions, 0
        // means that the handler keeps no such fact.
        size_t keyLength, revision, encryptMetadata, userPassword, ownerPassword, permissions, cryptMethod;
    };
    // For "PubSec" the key length is read at byte 4 and the crypt method at 16, while both
    // password flags come out false and the permissions 0. These offsets must follow the layouts
    // the handlers use.
    static const Offsets kOffsets[] = {
        {"Standard", 536, 540, 544, 8, 272, 532, 548},
        {"PubSec", 4, 8, 12, 0, 0, 0, 16},
        {"FileOpen", 8, 12, 16, 0, 0, 4, 20},
    };
    for (const Offsets& o : kOffsets) {
        if (std::strcmp(o.handler, handler) != 0) continue;
        out.keyLength = WordAt(data, o.keyLength);
        out.revision = WordAt(data, o.revision);
        out.encryptMetadata = WordAt(data, o.encryptMetadata) == 1;
        out.hasUserPassword = o.userPassword && WordAt(data, o.userPassword) == 1;
        out.hasOwnerPassword = o.ownerPassword && WordAt(data, o.ownerPassword) == 1;
        out.permissions = o.permissions ? WordAt(data, o.permissions) : 0;
        out.cryptMethod = WordAt(data, o.cryptMethod);
    }
}

void CPIPLog::OnDocDidOpen(AVDoc doc, void*)
{
    StoreAction(PIPLogRecord::kDocOpened, doc);
}

void CPIPLog::OnDocClosing(AVDoc doc, void*)
{
    // Sent before the check sum is zeroed below, since this report has to carry it. The closing
    // document is still counted at this point, hence the comparison with 1.
    StoreAction(PIPLogRecord::kDocClosing, doc);
    // The last document is closing: no document is current any more.
    if (VX_ENTRY(gZevaDoriHFT, AVAppGetNumDocs_Internal)() == 1) TheLog().record.checksum = 0;
}

void CPIPLog::OnFrontDocDidChange(AVDoc doc, void*)
{
    // Only updates the record; the change itself is not reported. With no front document the check
    // sum becomes 0.
    TheLog().record.checksum = Guarded("CPIPLog::OnFrontDocDidChange", 0u, [doc] { return KnownCheckSum(PDDocOf(doc)); });
}

void CPIPLog::OnDocDidSave(PDDoc doc, ASErrorCode error, void*)
{
    // The file has changed, so the stored value is dropped and KnownCheckSum reads it again when
    // next asked. A failed save keeps the old value.
    if (!error) TheLog().checkSums.erase(doc);
}

void CPIPLog::OnShuttingDown(void*)
{
    StoreAction(PIPLogRecord::kShuttingDown, nullptr);
}
