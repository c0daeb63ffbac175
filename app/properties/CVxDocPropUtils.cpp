/*
 * Turns the front document's information entries, base web address, version and file size into
 * display texts, and writes entries and the address back. A reader takes the document from
 * docprop::ActivePDDoc and fills a string declared outside its guarded step, so an early return or
 * a core error leaves that text empty. Dates pass through DateText, and sizes end in FileSizeText
 * whichever way the length was found. Custom entries are gathered by EnumProc as heap records,
 * which the caller's array owns until DeleteCustomProperties frees them.
 */
#include "CVxDocPropUtils.h"

#include <unicode/dcfmtsym.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "document/CVxAVDoc.h"
#include "Cos/CQzCosObj.h"
#include "DocCustomProperty.h"
#include "DocPropDocument.h"
#include "ProgramStringIds.h"
#include "NativePath.h"
#include "Utf8.h"
#include "Converters/CASCII2CT.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASCII.h"
#include "Converters/CCT2PDF.h"
#include "Converters/CPDF2CT.h"
#include "Utilities/CQzArray.h"
#include "Utilities/CQzDate.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzLocale.h"
#include "model/ModuleState.h"
#include "model/StringFormat.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxDocPropUtils";
constexpr std::uintmax_t kMegabyte = 1048576;
constexpr size_t kDateBufferSize = 64;
constexpr size_t kDateTextSize = 32;
// Bit of the document flags that GetFileSizeText tests before it looks for a file.
constexpr ASInt32 kDocNeverSaved = 0x1;
// Keys that EnumProc leaves out of the custom entries. The comparison is exact, so a key spelled
// "title" still counts as custom.
constexpr const char* kStandardKeys[] = {"Title",   "Author",       "Subject", "Keywords", "Creator",
                                         "Producer", "CreationDate", "ModDate", "Trapped"};

// The grouping sign of the LC_NUMERIC locale, with en_US when none is named and a comma when ICU
// reports an error. It is returned as a string and converted through UTF-8, because some locales
// group with a character outside ASCII.
std::wstring ThousandsSeparator()
{
    const std::string name = QzLocaleFromEnvironment("LC_NUMERIC");
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name.empty() ? "en_US" : name.c_str()), status);
    if (U_FAILURE(status)) return L",";
    std::string utf8;
    symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(utf8);
    return vx::Utf8::ToWide(utf8, vx::Utf8Policy::Replace);
}

std::wstring GroupedDigits(std::uintmax_t value)
{
    const std::wstring digits = std::to_wstring(value);
    const std::wstring separator = ThousandsSeparator();
    std::wstring grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the number of digits still to come is a multiple of three:
        // 1234567 has six left at i = 1 and three left at i = 4, giving 1,234,567. Without the
        // test for i > 0, 123456 would begin with a separator.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

bool IsStandardKey(const std::string& key)
{
    for (const char* standard : kStandardKeys)
        if (key == standard) return true;
    return false;
}

}  // namespace

// Asks for the text's size with a null buffer first, then reads into a buffer of that size. A
// missing document or a size of zero or less gives an empty text; kWholeEntry makes the final cut
// keep everything.
std::wstring CVxDocPropUtils::GetStringFromDict(const char* key, size_t length)
{
    std::wstring text;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::GetStringFromDict", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        if (!pdDoc) return;
        const ASInt32 size = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, nullptr, 0);
        if (size <= 0) return;
        std::vector<char> bytes(static_cast<size_t>(size));
        VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, bytes.data(), size);
        // Cut after converting, so that no character is split.
        const CPDF2CT wide(reinterpret_cast<const unsigned char*>(bytes.data()), size);
        if (wide.Get()) text = std::wstring(wide.Get()).substr(0, length);
    });
    return text;
}

std::wstring CVxDocPropUtils::GetDateFromDict(const char* key)
{
    std::wstring text;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::GetDateFromDict", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        if (!pdDoc) return;
        const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(docprop::CosDocOf(pdDoc));
        // A document without this date leaves by this line, so nothing is fetched or parsed for a
        // key that is not there.
        if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(info, QzAtom(key))) return;
        char buffer[kDateBufferSize] = {};
        ASInt32 length = 0;
        VX_ENTRY(gCOSHFT, COS_StringCopyToBuffer)(VX_ENTRY(gCOSHFT, COS_DictGet)(info, QzAtom(key)), buffer,
                                                   kDateBufferSize, &length);
        text = DateText(buffer, length);
    });
    return text;
}

// Brings the bytes to a zero-terminated single-byte string of at most 31 characters and has
// CQzDate format it. Anything that does not fit gives an empty text, not a shortened date.
std::wstring CVxDocPropUtils::DateText(const char* bytes, ASInt32 length)
{
    // With at most 63 bytes copied into the zero-filled buffer of 64, a zero byte always remains
    // at the end.
    if (length < 0 || static_cast<size_t>(length) >= kDateBufferSize) return {};
    unsigned char buffer[kDateBufferSize] = {};
    std::memcpy(buffer, bytes, static_cast<size_t>(length));
    char date[kDateTextSize] = {};
    // The first two bytes decide the byte order. FE FF 00 44 00 3A and FF FE 44 00 3A 00 both come
    // out as "D:"; without a mark the bytes are taken as they are.
    const bool bigEndian = buffer[0] == 0xFE && buffer[1] == 0xFF;
    if (bigEndian || (buffer[0] == 0xFF && buffer[1] == 0xFE)) {
        // UTF-16 to US-ASCII: anything outside it becomes "?"; the text stops at the first zero unit.
        for (size_t unit = 0, out = 0; out < kDateTextSize && 2 + 2 * unit + 1 < kDateBufferSize; ++unit, ++out) {
            const unsigned char high = buffer[2 + 2 * unit + (bigEndian ? 0 : 1)];
            const unsigned char low = buffer[2 + 2 * unit + (bigEndian ? 1 : 0)];
            const unsigned code = high << 8 | low;
            if (!code) break;
            date[out] = code < 128 ? static_cast<char>(code) : '?';
        }
    } else {
        std::memcpy(date, buffer, kDateTextSize);
    }
    // The last place must still be zero. A single-byte text of 32 or more characters fills it and
    // is refused here, before FormatLong could read past the end of the array.
    if (date[kDateTextSize - 1]) return {};
    return CQzDate::FormatLong(date);
}

// Accepts two shapes of the catalog's URI entry: a dictionary whose Base is a string, or a plain
// string. Any other type gives an empty address.
std::wstring CVxDocPropUtils::GetBaseURL()
{
    std::wstring url;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::GetBaseURL", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        if (!pdDoc) return;
        CosObj uri = VX_ENTRY(gCOSHFT, COS_DictGet)(docprop::CatalogOf(pdDoc), QzAtom("URI"));
        if (docprop::TypeOf(uri) == kQzCosDict) uri = VX_ENTRY(gCOSHFT, COS_DictGet)(uri, QzAtom("Base"));
        if (docprop::TypeOf(uri) != kQzCosString) return;
        ASInt32 length = 0;
        const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(uri, &length);
        const CASCII2CT wide(bytes, length);
        if (wide.Get()) url = wide.Get();
    });
    return url;
}

// Writes to the same place GetBaseURL reads: into Base when URI is a dictionary, or into URI
// itself when that is a string. Errors are logged, so the caller does not learn that a write
// failed.
void CVxDocPropUtils::SetBaseURL(PDDoc pdDoc, const std::wstring& url)
{
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::SetBaseURL", [&] {
        const CosObj catalog = docprop::CatalogOf(pdDoc);
        const bool known = VX_ENTRY(gCOSHFT, COS_DictKnown)(catalog, QzAtom("URI"));
        if (url.empty()) {
            // The whole entry goes, including whatever a URI dictionary held besides Base.
            if (known) VX_ENTRY(gCOSHFT, COS_DictRemove)(catalog, QzAtom("URI"));
            return;
        }
        const CosDoc cosDoc = docprop::CosDocOf(pdDoc);
        CosObj uri = VX_ENTRY(gCOSHFT, COS_DictGet)(catalog, QzAtom("URI"));
        // The new dictionary takes the same path as an existing one below, which then adds its
        // Base.
        if (!known) {
            uri = VX_ENTRY(gCOSHFT, COS_NewDict)(cosDoc, 0, 1);
            VX_ENTRY(gCOSHFT, COS_DictPut)(catalog, QzAtom("URI"), uri);
        }
        if (docprop::TypeOf(uri) == kQzCosDict) {
            // An empty Base is created first, so that new and existing strings are both filled by
            // the one COS_StringSetValue call at the end.
            if (!VX_ENTRY(gCOSHFT, COS_DictKnown)(uri, QzAtom("Base")))
                VX_ENTRY(gCOSHFT, COS_DictPut)(uri, QzAtom("Base"), VX_ENTRY(gCOSHFT, COS_NewString)(cosDoc, 0, nullptr, 0));
            uri = VX_ENTRY(gCOSHFT, COS_DictGet)(uri, QzAtom("Base"));
        }
        // An entry of another type is left untouched.
        if (docprop::TypeOf(uri) != kQzCosString) return;
        const CCT2ASCII bytes(url.c_str());
        VX_ENTRY(gCOSHFT, COS_StringSetValue)(uri, bytes.Get(), bytes.m_length);
    });
}

// Unlike SetBaseURL this has no guard of its own, so a core error reaches the caller. The
// converted bytes belong to the local converter and are valid only during the call.
void CVxDocPropUtils::SetInfoText(PDDoc pdDoc, const char* key, const std::wstring& value)
{
    const CCT2PDF bytes(value.c_str());
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(pdDoc, key, value.empty() ? nullptr : bytes.Get(),
                                                  value.empty() ? 0 : bytes.m_length);
}

std::wstring CVxDocPropUtils::ReadPath(PDDoc pdDoc, std::wstring* fileName, const char* function)
{
    // Both are kept only when both were read: a core error leaves both empty.
    std::wstring path, name, readPath;
    // Cleared before any core call, so a failure cannot leave the caller with the name of an
    // earlier document.
    if (fileName) fileName->clear();
    QZ_LOG_AND_GO_ON(kSource, function, [&] {
        const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
        const ASPathName pathName = VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file);
        const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_FileGetFileSys)(file);
        const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
        // The text object and the path name were both acquired here and must be given back on the
        // normal way out and on an error alike.
        const auto release = [&] {
            VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
            VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        };
        // One text object serves both calls, so the path has to be converted before the name
        // overwrites it. A call that returns nonzero without raising an error leaves just its own
        // string empty.
        try {
            if (VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, pathName, text) == 0)
                readPath = CASText2CT(text).Get() ? CASText2CT(text).Get() : L"";
            if (fileName && VX_ENTRY(gASHFT, AS_FileSysGetNameAsASText)(fileSys, pathName, text) == 0)
                name = CASText2CT(text).Get() ? CASText2CT(text).Get() : L"";
        } catch (...) {
            release();
            // Thrown on after the release, so that the surrounding guard still logs the error
            // under the caller's function name.
            throw;
        }
        release();
        path = std::move(readPath);
        if (fileName) *fileName = std::move(name);
    });
    return path;
}

std::wstring CVxDocPropUtils::GetPath(PDDoc pdDoc, std::wstring* fileName)
{
    return ReadPath(pdDoc, fileName, "CVxDocPropUtils::GetPath");
}

std::wstring CVxDocPropUtils::GetFileName()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    std::wstring fileName;
    if (pdDoc) ReadPath(pdDoc, &fileName, "CVxDocPropUtils::GetFileName");
    return fileName;
}

std::wstring CVxDocPropUtils::GetPDFVersion()
{
    std::wstring text;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::GetPDFVersion", [&] {
        const PDDoc pdDoc = docprop::ActivePDDoc();
        if (!pdDoc) return;
        ASInt16 major = 0;
        ASInt16 minor = 0;
        VX_ENTRY(gPDModelHFT, PDModel_DocGetVersion)(pdDoc, &major, &minor);
        text = VersionText(major, minor);
    });
    return text;
}

// The minor number alone chooses the Acrobat part: 1.4 gives "1.4 (Acrobat 5.x)" and 1.0 gives
// "1.0 (Acrobat 2.0)".
std::wstring CVxDocPropUtils::VersionText(ASInt16 major, ASInt16 minor)
{
    std::wstring text = vx::fw::StringFormat::Format(L"%d.%d ", major, minor);
    return text + (minor > 0 ? vx::fw::StringFormat::Format(L"(Acrobat %d.x)", minor + 1) : L"(Acrobat 2.0)");
}

std::wstring CVxDocPropUtils::GetFileSizeText()
{
    const AVDoc doc = docprop::ActiveDoc();
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc) return {};
    // Either sign is enough: a temporary document or the never-saved flag. If reading the flags
    // fails, the answer of IsTemporary stands.
    bool unsaved = CVxAVDoc::FromHandle(doc)->IsTemporary() != 0;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::GetFileSizeText", [&] {
        unsaved = unsaved || (VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(pdDoc) & kDocNeverSaved);
    });
    if (unsaved) return L"File not saved";
    return FileSizeTextOf(pdDoc, GetPath(pdDoc));
}

std::wstring CVxDocPropUtils::FileSizeTextOf(PDDoc pdDoc, const std::wstring& path)
{
    // The value -1 means that no length was taken, so a real length of 0 is still shown as a size.
    // Files of the default file system, and those whose length could not be read, are measured by
    // path instead.
    int64_t length = -1;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::GetFileSizeText", [&] {
        const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
        if (file && VX_ENTRY(gASHFT, AS_FileGetFileSys)(file) != VX_ENTRY(gASHFT, AS_GetDefaultFileSys)())
            length = VX_ENTRY(gASHFT, AS_FileGetEof64)(file);
    });
    return length >= 0 ? FileSizeText(static_cast<std::uintmax_t>(length)) : FileSizeTextOf(path);
}

std::wstring CVxDocPropUtils::FileSizeTextOf(const std::wstring& path)
{
    if (path.empty()) return {};
    // The size of the file as it can be read, not only named: a file the user may not read has none.
    const int fd = open(vx::NativePath::ToBytes(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat status {};
    // A directory can be opened for reading too, hence the test for a regular file. Asking the
    // descriptor measures the very file that was opened, even if the path is changed meanwhile.
    const bool known = fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    close(fd);
    return known ? FileSizeText(static_cast<std::uintmax_t>(status.st_size)) : std::wstring();
}

// Lengths from 1048576 bytes up are given in megabytes, smaller ones in kilobytes: 1536 becomes
// 1.5 with the digits 1,536, and 1048576 becomes 1 megabyte with 1,048,576.
std::wstring CVxDocPropUtils::FileSizeText(std::uintmax_t length)
{
    const std::wstring digits = GroupedDigits(length);
    if (length >= kMegabyte)
        return vx::fw::ModuleState::FormatString(ProgramStringIds::kMegabytesFormat,
                                                 static_cast<double>(length) / kMegabyte, digits.c_str());
    return vx::fw::ModuleState::FormatString(ProgramStringIds::kKilobytesFormat, static_cast<double>(length) / 1024,
                                             digits.c_str());
}

// The array stores untyped pointers, so each is cast back to its record type before delete.
// Pointers to these records kept elsewhere are invalid afterwards.
void CVxDocPropUtils::DeleteCustomProperties(CQzArray& properties)
{
    while (properties.GetSize() > 0) {
        delete static_cast<DocCustomProperty*>(properties.ElementAt(0));
        properties.RemoveAt(0);
    }
}

void CVxDocPropUtils::CollectCustomProperties(CQzArray& properties)
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc) return;
    DeleteCustomProperties(properties);
    // An error in the middle of the enumeration keeps the entries added so far.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropUtils::EnumProc", [&] {
        const CosObj info = VX_ENTRY(gCOSHFT, COS_DocGetInfoDict)(docprop::CosDocOf(pdDoc));
        VX_ENTRY(gCOSHFT, COS_ObjEnum)(info, &EnumProc, &properties);
    });
}

// Called once for each information entry, with the caller's array as its data. The value is
// fetched again by key through GetStringFromDict, which reads the front document, the same one
// whose dictionary is being enumerated.
ASBool CVxDocPropUtils::EnumProc(CosObj key, CosObj, void* properties)
{
    const std::string text = docprop::TextOf(docprop::NameOf(key));
    // Returning 1 keeps the enumeration going, so a skipped key does not end it.
    if (text.empty() || IsStandardKey(text)) return 1;
    static_cast<CQzArray*>(properties)->Add(
        new DocCustomProperty{QzAtom(text.c_str()), GetStringFromDict(text.c_str(), kWholeEntry)});
    return 1;
}
