// The front document's descriptive properties as display texts, and the writing of its
// information entries and base web address. Reading functions answer an empty text when there is
// no front document; every core error is logged and swallowed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

class CQzArray;

class CVxDocPropUtils {
public:
    static constexpr size_t kShownLength = 255;
    static constexpr size_t kWholeEntry = std::numeric_limits<size_t>::max();

    // The information entry's text, cut to the length.
    static std::wstring GetStringFromDict(const char* key, size_t length = kShownLength);
    static std::wstring GetDateFromDict(const char* key);
    static std::wstring GetBaseURL();
    // An empty address removes the catalog's URI entry.
    static void SetBaseURL(PDDoc pdDoc, const std::wstring& url);
    // An empty value writes an empty entry.
    static void SetInfoText(PDDoc pdDoc, const char* key, const std::wstring& value);
    static std::wstring GetFileName();
    // The full path; the file-name part too when asked for.
    static std::wstring GetPath(PDDoc pdDoc, std::wstring* fileName = nullptr);
    static std::wstring GetPDFVersion();
    static std::wstring GetFileSizeText();
    // Empty when the file cannot be opened for reading.
    static std::wstring FileSizeTextOf(const std::wstring& path);
    // The document's file: one of this computer by its path, one of another file system (a web
    // folder's) as that file system holds it.
    static std::wstring FileSizeTextOf(PDDoc pdDoc, const std::wstring& path);
    // Empties the array (deleting its DocCustomProperty records) and fills it with the
    // information entries that are not standard ones.
    static void CollectCustomProperties(CQzArray& properties);
    static void DeleteCustomProperties(CQzArray& properties);

    // Bytes as "KB" or "MB" with two decimals and the digits with the user's thousands separator.
    static std::wstring FileSizeText(std::uintmax_t length);
    // A PDF date string's bytes (single bytes or UTF-16 with either byte-order mark) shown long.
    static std::wstring DateText(const char* bytes, ASInt32 length);
    static std::wstring VersionText(ASInt16 major, ASInt16 minor);

private:
    static ASBool EnumProc(CosObj key, CosObj value, void* properties);
    // The full path (and the file-name part when asked for), a failure logged under the function.
    static std::wstring ReadPath(PDDoc pdDoc, std::wstring* fileName, const char* function);
};
