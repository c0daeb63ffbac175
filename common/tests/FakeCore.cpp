/*
 * Stands in for the core and the viewer in tests: plain functions over small structs are put into
 * function tables, and the global table cells are pointed at them. InstallCore does the wiring,
 * lets InstallCos add the document entries to the same tables, and resets the log, the failure
 * switch, the application name and the language. Code under test then calls through the cells as
 * it would in the real host. Atoms, the preference cabinet and the count of live texts are not
 * reset and carry over from test to test.
 */
#include "FakeCore.h"

#include "FakeCos.h"

#include <cstring>
#include <ctime>

#include "CVxException.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

VX_DEFINE_TABLE_CELLS()

struct _t_ASText {
    std::wstring text;
};
struct _t_ASTime {
    ASTimeRec fields;
};
// Owns the texts put into it, as the core's cabinets do.
struct _t_Cab {
    // Deletes the texts directly, so gLiveTexts does not change here; the one cabinet,
    // gPreferences, lives until the program ends.
    ~_t_Cab()
    {
        for (auto& entry : texts) delete entry.second;
    }
    std::map<std::string, ASText> texts;
};


namespace fake {
namespace {

std::vector<std::string> gLog;
// A one-shot switch: zero means no failure, and the conversion that raises the code also clears
// it.
ASErrorCode gRaiseOnConversion = 0;
std::string gAppName = "Velox Zenit";
std::string gLanguage = "EN";
// Goes up in TextNew and down in TextDestroy, so texts held by the cabinet count as live too.
int gLiveTexts = 0;
std::vector<std::string> gAtoms;
_t_Cab gPreferences;

[[noreturn]] void Raise(ASErrorCode code) { CVxException::Throw(code); }

void RaiseError(ASErrorCode code, const char*, int, const char*) { Raise(code); }

const char* AtomToString(Atom atom) { return atom < gAtoms.size() ? gAtoms[atom].c_str() : nullptr; }

// An atom is an index into gAtoms, so the first text gets 0, and asking again for the same text
// returns the same number. The list is never cleared, so atoms that callers have kept stay valid
// after another InstallCore.
Atom AtomFromString(const char* text)
{
    for (size_t i = 0; i < gAtoms.size(); ++i)
        if (gAtoms[i] == text) return i;
    gAtoms.push_back(text);
    return gAtoms.size() - 1;
}

ASText TextNew()
{
    ++gLiveTexts;
    return new _t_ASText;
}
// The length is ignored; the text has to end with a zero.
ASText TextFromUnicode(const wchar_t* text, ASInt32)
{
    ASText t = TextNew();
    t->text = text;
    return t;
}
void TextDestroy(ASText text)
{
    --gLiveTexts;
    delete text;
}
const wchar_t* TextGetUnicode(ASText text) { return text->text.c_str(); }

// PDF single-byte text is taken as Latin-1; FE FF starts UTF-16BE.
ASInt32 TextToWideString(const unsigned char* text, ASInt32 length, wchar_t* buffer, ASInt32 size)
{
    if (gRaiseOnConversion) {
        const ASErrorCode code = gRaiseOnConversion;
        // Cleared before the raise, since nothing after it runs; the next conversion works again.
        gRaiseOnConversion = 0;
        Raise(code);
    }
    std::wstring wide;
    if (length >= 2 && text[0] == 0xFE && text[1] == 0xFF) {
        // Two bytes make one unit, high byte first: 20 AC gives 0x20AC. An odd last byte is
        // dropped, and surrogate pairs stay two units.
        for (ASInt32 i = 2; i + 1 < length; i += 2) wide.push_back(static_cast<wchar_t>(text[i] << 8 | text[i + 1]));
    } else {
        for (ASInt32 i = 0; i < length; ++i) wide.push_back(text[i]);
    }
    // The full length is returned whatever fits: five characters into a buffer of three copy three
    // and return 5. A null buffer therefore just measures. No terminating zero is written.
    if (buffer) std::wmemcpy(buffer, wide.c_str(), std::min<size_t>(wide.size(), static_cast<size_t>(size)));
    return static_cast<ASInt32>(wide.size());
}

// The bytes pass through unchanged, and as above the full length is returned even if the buffer is
// smaller or null.
ASInt32 TextFromHostString(ASInt32, const char* text, ASInt32 length, unsigned char* buffer, ASInt32 size)
{
    if (buffer) std::memcpy(buffer, text, static_cast<size_t>(std::min(length, size)));
    return length;
}

ASTime TimeNew() { return new _t_ASTime; }
void TimeSetFromString(ASTime time, const char* text, ASInt32)
{
    int y, mo, d, h, mi, s;
    // All six fields are required: "D:20240131120500" gives 2024, 1, 31, 12, 5, 0, while "D:2024"
    // raises. Text after the seconds, such as a time zone, is not read.
    if (std::sscanf(text, "D:%4d%2d%2d%2d%2d%2d", &y, &mo, &d, &h, &mi, &s) != 6) Raise(VxErrorCode(kVxErrSysParse, 1));
    time->fields.year = static_cast<ASInt16>(y);
    time->fields.month = static_cast<ASInt16>(mo);
    time->fields.date = static_cast<ASInt16>(d);
    time->fields.hour = static_cast<ASInt16>(h);
    time->fields.minute = static_cast<ASInt16>(mi);
    time->fields.second = static_cast<ASInt16>(s);
}
// Does nothing, so times keep the fields they were parsed with.
void TimeAdjust(ASTime, ASInt32) {}
void TimeGetFields(ASTime time, ASTimeRec* fields) { *fields = time->fields; }
void TimeDestroy(ASTime time) { delete time; }

ASBool CabKnown(Cab cab, const char* key) { return cab->texts.count(key) != 0; }
// The cabinet owns its texts, so the removed one is destroyed here; an unknown key is ignored.
void CabRemove(Cab cab, const char* key)
{
    auto found = cab->texts.find(key);
    if (found == cab->texts.end()) return;
    TextDestroy(found->second);
    cab->texts.erase(found);
}
// The text still belongs to the cabinet. An unknown key throws out_of_range, so callers ask
// CabKnown first.
ASText CabGetText(Cab cab, const char* key) { return cab->texts.at(key); }
// Takes over the text without copying it; the caller must not destroy it afterwards.
void CabPutText(Cab cab, const char* key, ASText value) { cab->texts[key] = value; }

void* MemAlloc(ASSize size) { return std::malloc(size); }
void MemFree(void* block) { std::free(block); }

ASPathName CreatePathName(ASFileSys, Atom type, const void* pathText, void*)
{
    // Just this path type is supported; others give null, and an atom never handed out throws.
    if (gAtoms.at(type) != "Wstring") return nullptr;
    return new _t_ASPathName{static_cast<const wchar_t*>(pathText)};
}
void ReleasePathName(ASFileSys, ASPathName path) { delete path; }
ASInt32 DisplayASTextFromPath(ASFileSys, ASPathName path, ASText text)
{
    // Reported as a return value, not raised, so the caller has to look at it.
    if (!path) return kVxErrBadParameter;
    text->text = path->path;
    return 0;
}

ASFile DocGetFile(PDDoc doc) { return doc->file; }
// Makes a new path on each call, which the caller gives back through ReleasePathName.
ASPathName FileAcquirePathName(ASFile file) { return new _t_ASPathName{file->path}; }
ASFileSys FileGetFileSys(ASFile) { return nullptr; }

Atom AppGetName() { return AtomFromString(gAppName.c_str()); }
// Writes exactly four bytes, "EN" and two zeros for example, so the caller's buffer needs room for
// four.
void AppGetLanguage(char* out) { std::strncpy(out, gLanguage.c_str(), 4); }
Cab AppGetPreferenceCab(const char*) { return &gPreferences; }

void WriteLog(const char* text) { gLog.push_back(text); }

template <size_t N>
struct Table {
    HFTEntry entries[N] = {};
    template <class Proc>
    void Put(int slot, Proc proc)
    {
        // The type is lost here and restored by the caller's slot, so each function must have the
        // signature that its slot declares. The slot must also be below N, which is not checked.
        entries[slot] = reinterpret_cast<HFTEntry>(proc);
    }
};

Table<16> gCore;
Table<32> gAS;
Table<64> gASExtra;
Table<64> gPDModel;
Table<560> gZevaDori;

}  // namespace

void InstallCore()
{
    // The cells are emptied first and get their tables only after the slots are filled.
    gCoreHFT = gASHFT = gASExtraHFT = gPDModelHFT = gZevaDoriHFT = HFTCell();
    gCore.Put(Core_RaiseError_Slot, &RaiseError);
    gCore.Put(Core_AtomFromString_Slot, &AtomFromString);
    gCore.Put(Core_AtomToString_Slot, &AtomToString);
    gAS.Put(AS_MemAlloc_Slot, &MemAlloc);
    gAS.Put(AS_MemFree_Slot, &MemFree);
    gAS.Put(AS_FileSysCreatePathName_Slot, &CreatePathName);
    gAS.Put(AS_FileSysReleasePathName_Slot, &ReleasePathName);
    gAS.Put(AS_FileSysDisplayASTextFromPath_Slot, &DisplayASTextFromPath);
    gASExtra.Put(ASExtra_TextNew_Slot, &TextNew);
    gASExtra.Put(ASExtra_TextFromUnicode_Slot, &TextFromUnicode);
    gASExtra.Put(ASExtra_TextDestroy_Slot, &TextDestroy);
    gASExtra.Put(ASExtra_TextGetUnicode_Slot, &TextGetUnicode);
    gASExtra.Put(ASExtra_TimeNew_Slot, &TimeNew);
    gASExtra.Put(ASExtra_TimeSetFromString_Slot, &TimeSetFromString);
    gASExtra.Put(ASExtra_TimeAdjust_Slot, &TimeAdjust);
    gASExtra.Put(ASExtra_TimeGetFields_Slot, &TimeGetFields);
    gASExtra.Put(ASExtra_TimeDestroy_Slot, &TimeDestroy);
    gASExtra.Put(ASExtra_CabKnown_Slot, &CabKnown);
    gASExtra.Put(ASExtra_CabRemove_Slot, &CabRemove);
    gASExtra.Put(ASExtra_CabGetText_Slot, &CabGetText);
    gASExtra.Put(ASExtra_CabPutText_Slot, &CabPutText);
    gAS.Put(AS_FileAcquirePathName_Slot, &FileAcquirePathName);
    gAS.Put(AS_FileGetFileSys_Slot, &FileGetFileSys);
    gPDModel.Put(PDModel_DocGetFile_Slot, &DocGetFile);
    gPDModel.Put(PDModel_TextToWideString_Slot, &TextToWideString);
    gPDModel.Put(PDModel_TextFromHostString_Slot, &TextFromHostString);
    gZevaDori.Put(qzhost::AVAppGetLanguage_Internal_Slot, &AppGetLanguage);
    gZevaDori.Put(qzhost::AVAppGetName_Internal_Slot, &AppGetName);
    gZevaDori.Put(qzhost::AVAppGetPreferenceCab_Internal_Slot, &AppGetPreferenceCab);
    gCoreHFT.table = gCore.entries;
    gASHFT.table = gAS.entries;
    gASExtraHFT.table = gASExtra.entries;
    gPDModelHFT.table = gPDModel.entries;
    gZevaDoriHFT.table = gZevaDori.entries;
    // Has to be given the arrays filled above, as it adds further slots to them instead of
    // replacing them.
    InstallCos(gAS.entries, gPDModel.entries, gZevaDori.entries);
    vx::ExceptionLogSink() = &WriteLog;
    gLog.clear();
    gRaiseOnConversion = 0;
    gAppName = "Velox Zenit";
    gLanguage = "EN";
}

const std::vector<std::string>& ExceptionLog() { return gLog; }
Atom AtomOf(const char* text) { return AtomFromString(text); }
const char* AtomText(Atom atom) { return AtomToString(atom); }
void RaiseOnNextTextConversion(ASErrorCode code) { gRaiseOnConversion = code; }
void SetApplicationName(const char* name) { gAppName = name; }
void SetLanguage(const char* code) { gLanguage = code; }
int LiveTexts() { return gLiveTexts; }
Cab PreferenceCab() { return &gPreferences; }

}  // namespace fake
