/*
 * Collects helpers the host uses around documents and its main window: temporary files, colours,
 * document settings, language codes, startup scripts, window placing and a URL check. Most are
 * independent of each other. The untitled files are the exception: each file created is recorded
 * in a shared list under a lock, and DeleteUntitledTempFiles later removes those listed. Document
 * and script helpers catch what the core tables raise, log it and carry on with a fallback.
 */
#include "CVxAVUtils.h"

#include <fcntl.h>
#include <unistd.h>
#include <wx/display.h>
#include <wx/window.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>

#include "CVxAVKnownFolders.h"
#include "HostApplication.h"
#include "PlugInTableCells.h"
#include "Files/QzTempFolder.h"
#include "GUI/QzCurlApi.h"
#include "GUI/QzCurlSetup.h"
#include "NativePath.h"
#include "Utf8.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/JavaScriptTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "CVxAVUtils";
constexpr size_t kMaxTempPath = 246;
constexpr int kMaxUntitled = 100000;
// The translation of the program's version resource.
constexpr ASUns16 kProgramLanguageId = 1033;
constexpr ASInt32 kJavaScriptFolder = 5;
constexpr ASInt16 kShiftModifier = 1;
constexpr ASInt16 kControlModifier = 2;

// Guards gUntitledFiles, which creation and deletion both change.
std::mutex gUntitledLock;
std::vector<std::string> gUntitledFiles;

// The fraction is cut off, not rounded: 0.5 * 255 = 127.5 gives 127. The mask keeps the result to
// one byte, so it cannot spill into the neighbouring channel.
ASUns32 ColorByte(double value)
{
    return static_cast<ASUns32>(static_cast<int>(value * 255)) & 0xFF;
}

struct LanguageCodes {
    const wchar_t* code;
    std::initializer_list<ASUns16> ids;
};

// Windows language ids grouped by the code they map to; several regional ids share one code, such
// as 1036 and 3084 for FR.
const LanguageCodes kLanguages[] = {
    {L"ZH", {4, 1028, 2052, 3076, 4100, 5124, 31748}},
    {L"DA", {1030}},
    {L"DE", {1031, 2055}},
    {L"ES", {1034, 2058, 3082}},
    {L"FI", {1035}},
    {L"FR", {1036, 2060, 3084, 4108}},
    {L"IT", {1040, 2064}},
    {L"JA", {1041}},
    {L"NL", {1043, 2067}},
    {L"PT", {1046, 2070}},
    {L"RU", {1049}},
    {L"SK", {1051}},
    {L"SV", {1053, 2077}},
    {L"NB", {2068}},
};

const char* const kMarkupTypes[] = {"Text",      "Line",      "Square",   "Circle",    "Polygon",
                                    "PolyLine",  "Highlight", "Underline", "Squiggly", "StrikeOut",
                                    "Stamp",     "Caret",     "Ink"};

constexpr long kConnectTimeoutMs = 3000;
constexpr long kReachTimeoutMs = 5000;
constexpr long kMaxRedirects = 5;
constexpr long kHttpOk = 200;
constexpr long kHttpNotModified = 304;

// libcurl treats a count smaller than the one offered as a write error and aborts, so the whole
// block is reported as consumed.
size_t DiscardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

void SetReachOptions(const QzCurlApi& lib, CURL* curl, const std::string& url)
{
    lib.easySetopt(curl, CURLOPT_URL, url.c_str());
    QzCurlSetup{.redirects = kMaxRedirects, .connectTimeoutMs = kConnectTimeoutMs, .totalTimeoutMs = kReachTimeoutMs}
        .ApplyTo(curl);
    lib.easySetopt(curl, CURLOPT_USERAGENT, "My IE");
    // Without a write function libcurl would print the body to standard output.
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, &DiscardBody);
}

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

constexpr ASInt32 kCosInteger = 1;
constexpr ASInt32 kCosArray = 7;

// A number in a PDF may be stored as an integer or as a real, and each kind has its own accessor.
double CosNumber(CosObj number)
{
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(number) == kCosInteger) return VX_ENTRY(gCOSHFT, COS_IntegerValue)(number);
    return VX_ENTRY(gCOSHFT, COS_RealValue)(number);
}

// The numbers of dict[key], which must be an array.
std::vector<double> CosNumbers(CosObj dict, const char* key, size_t count)
{
    const CosObj array = VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key));
    std::vector<double> numbers;
    for (size_t i = 0; i < count; ++i)
        numbers.push_back(CosNumber(VX_ENTRY(gCOSHFT, COS_ArrayGet)(array, static_cast<ASInt32>(i))));
    return numbers;
}

// dict[key] when the dictionary has the key.
std::optional<CosObj> KnownEntry(CosObj dict, const char* key)
{
    if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, AtomOf(key))) return std::nullopt;
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key));
}

bool IsNamed(const fs::path& file, const char* name)
{
    return file.filename() == name;
}

}  // namespace

std::wstring CVxAVUtils::CreateUntitledFile(const std::string& folder)
{
    // Tries Untitled1.pdf, Untitled2.pdf and so on until a name is free.
    return CreateUniqueFile(folder, [](int n) { return "Untitled" + std::to_string(n) + ".pdf"; });
}

std::wstring CVxAVUtils::CreateNamedFile(const std::string& folder, const std::wstring& name)
{
    // Only the last path component is kept, so the file lands in the given folder:
    // "../a/report.pdf" becomes "report.pdf". Names that leave nothing usable become Untitled.pdf.
    std::string base = fs::path(vx::NativePath::ToBytes(name)).filename().string();
    if (base.empty() || base == "." || base == "..") base = "Untitled.pdf";
    const std::string stem = fs::path(base).stem().string(), extension = fs::path(base).extension().string();
    return CreateUniqueFile(folder, [&](int n) {
        // The first try uses the plain name and later ones add the number before the extension:
        // report.pdf, report (2).pdf, report (3).pdf.
        return n == 1 ? base : stem + " (" + std::to_string(n) + ")" + extension;
    });
}

// The folder must end with its separator, since the name is appended directly. An empty result
// means that the folder path was too long, creation failed or every number was taken.
std::wstring CVxAVUtils::CreateUniqueFile(const std::string& folder, const std::function<std::string(int)>& nameOf)
{
    if (folder.size() >= kMaxTempPath) return {};
    for (int n = 1; n <= kMaxUntitled; ++n) {
        const std::string name = folder + nameOf(n);
        // Exclusive creation: the name is ours even when another instance picks the same number.
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            // Only a taken name is worth another number; other errors, such as a missing folder,
            // would come back for each one.
            if (errno == EEXIST) continue;
            return {};
        }
        // The empty file stays on disk to hold the name and is listed for deletion at the end.
        close(fd);
        const std::lock_guard lock(gUntitledLock);
        gUntitledFiles.push_back(name);
        return vx::NativePath::FromBytes(name);
    }
    return {};
}

ASPathName CVxAVUtils::CreateUntitledTempPathName()
{
    std::string folder;
    if (!QzPrivateTempFolder(folder)) return nullptr;
    const std::wstring name = CreateUntitledFile(folder);
    if (name.empty()) return nullptr;
    return VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(nullptr, AtomOf("Wstring"), name.c_str(), nullptr);
}

void CVxAVUtils::DeleteUntitledTempFiles()
{
    const std::lock_guard lock(gUntitledLock);
    // The result of unlink is ignored, so a file that is already gone does not stop the others.
    for (const std::string& name : gUntitledFiles) unlink(name.c_str());
    gUntitledFiles.clear();
}

// A COLORREF keeps red in the lowest byte, then green, then blue. RGB 1, 0.5, 0 gives 255 + 256 *
// 127 = 32767; gray 0.5 repeats 127 in all three bytes. Other colour spaces come out as 0, which
// is black.
COLORREF CVxAVUtils::ColorToColorRef(const AVColorValue& color)
{
    switch (color.space) {
    case kAVColorSpaceGray: {
        const ASUns32 v = ColorByte(color.value[0]);
        return v + 256 * v + 65536 * v;
    }
    case kAVColorSpaceRGB:
        return ColorByte(color.value[0]) + 256 * ColorByte(color.value[1]) + 65536 * ColorByte(color.value[2]);
    default:
        return 0;
    }
}

bool CVxAVUtils::LoadFormObjData(CosObj form, ASDoubleRect* rect, ASDoubleMatrix* matrix)
{
    try {
        // The box may name its corners in either order, so they are sorted into smallest x,
        // largest y, largest x, smallest y: [10 20 0 5] becomes 0, 20, 10, 5. The box is required,
        // and a failure to read it returns false before the matrix is touched.
        const std::vector<double> box = CosNumbers(form, "BBox", 4);
        *rect = {std::min(box[0], box[2]), std::max(box[1], box[3]), std::max(box[0], box[2]), std::min(box[1], box[3])};
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVUtils::LoadFormObjData", __LINE__);
        return false;
    }
    *matrix = ASDoubleMatrix{};
    // The matrix is optional and has its own try block: when it is missing, not an array or
    // unreadable, the default one stands and the form still loads.
    try {
        const std::optional<CosObj> given = KnownEntry(form, "Matrix");
        if (given && VX_ENTRY(gCOSHFT, COS_ObjGetType)(*given) == kCosArray) {
            const std::vector<double> m = CosNumbers(form, "Matrix", 6);
            *matrix = {m[0], m[1], m[2], m[3], m[4], m[5]};
        }
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVUtils::LoadFormObjData", __LINE__);
        *matrix = ASDoubleMatrix{};
    }
    return true;
}

bool CVxAVUtils::IsFullScreenModeSet(CosDoc doc)
{
    try {
        const std::optional<CosObj> mode = KnownEntry(VX_ENTRY(gCOSHFT, COS_DocGetRoot)(doc), "PageMode");
        // Name values are atoms, so comparing them compares the names. A document without PageMode
        // gives false.
        return mode && VX_ENTRY(gCOSHFT, COS_NameValue)(*mode) == AtomOf("FullScreen");
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVUtils::IsFullScreenModeSet", __LINE__);
    }
    return false;
}

bool CVxAVUtils::IsCenterWindowSet(CosDoc doc)
{
    try {
        const std::optional<CosObj> preferences =
            KnownEntry(VX_ENTRY(gCOSHFT, COS_DocGetRoot)(doc), "ViewerPreferences");
        // Both the preferences dictionary and its CenterWindow entry may be missing, and either
        // absence means false.
        const std::optional<CosObj> center = preferences ? KnownEntry(*preferences, "CenterWindow") : std::nullopt;
        return center && VX_ENTRY(gCOSHFT, COS_BooleanValue)(*center);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVUtils::IsCenterWindowSet", __LINE__);
    }
    return false;
}

// Popup is kept out of the table because only some callers count it as markup.
bool CVxAVUtils::IsMarkupAnnotType(Atom subtype, bool includePopup)
{
    for (const char* name : kMarkupTypes)
        if (AtomOf(name) == subtype) return true;
    return includePopup && AtomOf("Popup") == subtype;
}

const wchar_t* CVxAVUtils::LanguageCodeOf(ASUns16 languageId)
{
    for (const LanguageCodes& language : kLanguages)
        for (ASUns16 id : language.ids)
            if (id == languageId) return language.code;
    // Ids not in the table fall back to English.
    return L"EN";
}

void CVxAVUtils::GetUILanguageCode(std::wstring& out)
{
    // The table has no entry for 1033, so this yields EN.
    out = LanguageCodeOf(kProgramLanguageId);
}

// The order matters because the scripts run in it: glob.js, then config.js, then the rest sorted
// by path. The extension test is case-sensitive, so a file ending in .JS is left out.
std::vector<fs::path> CVxAVUtils::FolderLevelScripts(const fs::path& folder)
{
    std::vector<fs::path> scripts;
    std::error_code error;
    for (const char* first : {"glob.js", "config.js"})
        if (fs::is_regular_file(folder / first, error)) scripts.push_back(folder / first);
    std::vector<fs::path> others;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".js" && entry.is_regular_file(error) && !IsNamed(file, "glob.js") &&
            !IsNamed(file, "config.js"))
            others.push_back(file);
    }
    // Directory iteration has no fixed order; sorting makes the run order repeatable.
    std::sort(others.begin(), others.end());
    scripts.insert(scripts.end(), others.begin(), others.end());
    return scripts;
}

void CVxAVUtils::ProcessFolderLevelJavaScripts(ASInt32 category)
{
    std::wstring folder;
    if (CVxAVKnownFolders::FolderPath(category, kJavaScriptFolder, true, folder) != 0) return;
    std::error_code error;
    const fs::path place = vx::NativePath::ToPath(folder);
    // The folder is created on first use. A failure here is not reported; the script list is then
    // simply empty.
    fs::create_directories(place, error);
    for (const fs::path& script : FolderLevelScripts(place)) ProcessJavaScriptFromFile(script);
}

std::optional<std::string> CVxAVUtils::ReadScriptText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t zero = text.find('\0');
    // The text is later passed as a C string, which would end at the first zero byte anyway.
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

void CVxAVUtils::ProcessJavaScriptFromFile(const fs::path& file)
{
    const std::optional<std::string> text = ReadScriptText(file);
    // An unreadable file, or a JavaScript table that is not there, means the script is skipped
    // silently.
    if (!text || !gJavaScriptHFT.table) return;
    // The event record only points to these characters, so the string must live until the event
    // has ended.
    const std::string target = file.string();
    JSEventRecord event;
    const ASInt16 modifiers = VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)();
    event.ctrlDown = (modifiers & kControlModifier) ? 1 : 0;
    event.shiftDown = (modifiers & kShiftModifier) ? 1 : 0;
    event.eventName = "Init";
    event.targetName = target.c_str();
    event.objectType = "App";
    try {
        // The script runs inside an Init event of the App object, with the file's path as target,
        // so the begin call has to come first.
        VX_ENTRY(gJavaScriptHFT, JavaScript_EventBegin)(&event);
        VX_ENTRY(gJavaScriptHFT, JavaScript_RunText)(nullptr, text->c_str(), nullptr);
        VX_ENTRY(gJavaScriptHFT, JavaScript_EventEnd)(&event);
    } catch (...) {
        // Logging instead of passing the exception on lets the remaining scripts of the folder
        // run.
        vx::LogHandledException(kSource, "CVxAVUtils::ProcessJavaScriptFromFile", __LINE__);
    }
}

bool CVxAVUtils::CenterMainWindow()
{
    auto* window = TheHostApplication().MainWindow();
    if (!window) return false;
    const int display = wxDisplay::GetFromWindow(window);
    // A window that lies on no display is centred on display 0. The client area leaves out system
    // bars such as a taskbar.
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    const wxSize size = window->GetSize();
    // Half of the spare space goes on each side: an 800 by 600 window in a 1920 by 1040 area at 0,
    // 0 moves to 560, 220. A window larger than the area gets a negative offset.
    window->Move(work.x + (work.width - size.x) / 2, work.y + (work.height - size.y) / 2);
    return true;
}

bool CVxAVUtils::IsURLReachable(const std::wstring& address)
{
    std::string url;
    // An address that cannot be encoded strictly as UTF-8 counts as unreachable, and no request is
    // made.
    if (!vx::Utf8::Encode(address, vx::Utf8Policy::Strict, url) || url.empty()) return false;
    const QzCurlApi& lib = QzCurl();
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easyInit(), lib.easyCleanup);
    if (!curl) return false;
    SetReachOptions(lib, curl.get(), url);
    // The request runs on the calling thread, which waits until it finishes or a time limit is
    // reached.
    if (lib.easyPerform(curl.get()) != CURLE_OK) return false;
    long status = 0;
    lib.easyGetinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Only 200 and 304 count as reachable; a server that answers 404 does not, although the
    // transfer itself succeeded.
    return status == kHttpOk || status == kHttpNotModified;
}
