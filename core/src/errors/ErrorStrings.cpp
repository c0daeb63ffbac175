/*
 * Keeps the texts of error codes in one store behind one mutex and picks the best text when asked.
 * Register hands out new codes, Reported sets the text of a given code and Captured adds detail to
 * it. Text tries these sources in a fixed order, and CopyText puts its result into a caller's
 * buffer. Forget empties the store and starts the numbering over, so a code held from before may
 * be handed out again for another text.
 */
#include "ErrorStrings.h"

#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

namespace vx::core {

namespace {
struct CatalogueEntry {
    ASErrorCode code;
    const char* text;
};

const CatalogueEntry kCatalogue[] = {
    {kVxErrGeneral, "An internal error occurred."},
    {kVxErrNoMemory, "There is not enough memory."},
    {kVxErrBadParameter, "A bad parameter was passed."},
    {kVxErrNoFileSysProc, "The file system cannot do this operation."},
    {kVxErrBadRecord, "A record has the wrong size."},
    {kVxErrTooManyFiles, "Too many files are open."},
    {kVxErrUnsupportedType, "The file is not of a supported type."},
    {kVxErrDamagedFile, "The file is damaged and could not be repaired."},
    {kVxErrSaveRestricted, "This document may not be saved."},
    {kVxErrWrongPassword, "The password is incorrect."},
    {kVxErrUnknownSecurityHandler, "The document is protected by an unsupported security handler."},
    {kVxErrNoPages, "The document has no pages."},
    {kVxErrDocBusy, "The document is busy with another operation."},
    {kVxErrFileChanged, "The file was changed by another program after it was opened."},
    {kVxErrSaveNotReadable, "The saved file could not be read back; the original file was left as it was."},
    {kVxErrSaveLeftFileUnread,
     "The save failed part way and the document could not be read again from its file, which may be damaged."},
    {kVxErrFileNotFound, "The file cannot be found."},
    {kVxErrPathNotFound, "The path cannot be found."},
    {kVxErrAccessDenied, "Access is denied."},
    {kVxErrSharingViolation, "The file is in use by another process."},
    {kVxErrFileExists, "The file exists."},
    {kVxErrDiskFull, "There is not enough space on the disk."},
};

// The count of usable numbers, 1 to 65535; 0 is left out.
constexpr unsigned kRegisteredNumbers = 0xFFFF;

struct Store {
    std::mutex mutex;
    // Texts reported for codes that Register did not make. They go before the catalogue's and are
    // not limited in number.
    std::map<ASErrorCode, std::string> own;
    // The texts of the newest registrations, and their codes oldest first.
    std::map<ASErrorCode, std::string> registered;
    // Holds the same codes as the map above, so both must change together; the front is the next
    // to lose its text.
    std::deque<ASErrorCode> registrationOrder;
    unsigned registrations = 0;
    // Messages by code, the latest replacing the one before.
    std::map<ASErrorCode, std::string> captured;
};

// Made at the first call, so it is ready however early an error is registered.
Store& TheStore()
{
    static Store store;
    return store;
}

const char* CatalogueText(ASErrorCode code)
{
    for (const CatalogueEntry& entry : kCatalogue)
        if (entry.code == code) return entry.text;
    return nullptr;
}

bool IsRegistered(ASErrorCode code)
{
    return VxErrorSystem(code) == kVxErrSysRegistered;
}
}  // namespace

ASErrorCode ErrorStrings::Register(const std::string& text)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    // The first registration has count 0 and gets number 1. Count 65534 gets 65535, and count
    // 65535 wraps to 1 again.
    const unsigned number = store.registrations++ % kRegisteredNumbers + 1;
    const ASErrorCode code = VxErrorCode(kVxErrSysRegistered, static_cast<int>(number));
    // The oldest text goes before the new one is added, so at most 4096 are held. That is far
    // below the 65535 numbers, so in going round them a number's old text is dropped before the
    // number is used again.
    if (store.registrationOrder.size() == kKeptRegistrations) {
        store.registered.erase(store.registrationOrder.front());
        store.registrationOrder.pop_front();
    }
    store.registrationOrder.push_back(code);
    store.registered[code] = text;
    return code;
}

void ErrorStrings::Reported(ASErrorCode code, const std::string& text)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!IsRegistered(code)) {
        // Later reports of the same code replace the text.
        store.own[code] = text;
    } else if (auto kept = store.registered.find(code); kept != store.registered.end()) {
        // Only a registration still kept gets the new text. One already pushed out is passed over,
        // since adding it here would put it in the map without a place in the order.
        kept->second = text;
    }
}

void ErrorStrings::Captured(ASErrorCode code, const std::string& text)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.captured[code] = text;
}

std::string ErrorStrings::Text(ASErrorCode code)
{
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        // The order decides: a reported or registered text wins alone, and captured detail is only
        // looked at when there is neither.
        if (auto own = store.own.find(code); own != store.own.end()) return own->second;
        if (auto kept = store.registered.find(code); kept != store.registered.end()) return kept->second;
        const char* catalogued = CatalogueText(code);
        auto captured = store.captured.find(code);
        // A code in the catalogue gives its sentence, a line break and the message; a code outside
        // it gives the message by itself.
        if (captured != store.captured.end())
            return catalogued ? std::string(catalogued) + "\n" + captured->second : captured->second;
        if (catalogued) return catalogued;
    }
    char text[32];
    // Code 42 gives "Error 0x0000002A.", padded to eight digits. With its terminator that takes 18
    // bytes of the 32.
    std::snprintf(text, sizeof text, "Error 0x%08X.", static_cast<unsigned>(code));
    return text;
}

void ErrorStrings::CopyText(ASErrorCode code, char* buffer, size_t size)
{
    if (!buffer || size == 0) return;
    std::string text = Text(code);
    // One byte is held back for the terminator: "Error" into a buffer of 4 gives "Err" and the
    // zero.
    size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

void ErrorStrings::Forget()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.own.clear();
    store.registered.clear();
    store.registrationOrder.clear();
    store.registrations = 0;
    store.captured.clear();
}

}  // namespace vx::core
