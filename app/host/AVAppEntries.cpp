/*
 * Answers application-level entries from the state of the HostApplication returned by
 * TheHostApplication. Notification calls are split by selector between the core and the
 * application's own list. Single preferences are read from and written to the kPreferences
 * cabinet, and a write is followed by a broadcast. InstallAVAppEntries puts the functions into the
 * shared entry table.
 */
#include "AVAppEntries.h"

#include <cstring>
#include <string>

#include "Converters/CCT2PDF.h"
#include "CVxAVCommandIds.h"
#include "CVxAVUtils.h"
#include "CoreBinding.h"
#include "HostApplication.h"
#include "HostErrors.h"
#include "TypedHostEntry.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// The most bytes of a language code that are copied out, without the terminator. A caller's buffer
// therefore needs 4 bytes.
constexpr size_t kLanguageBytes = 3;
constexpr const char* kMainCabinet = "kPreferences";
constexpr const char* kSource = "CVxAVApp";

HostApplication& App()
{
    return TheHostApplication();
}

void AVAppGetVersion_Internal(ASInt16* major, ASInt16* minor)
{
    *RequireArgument(major, kSource, __func__) = VX_VERSION_MAJOR;
    *RequireArgument(minor, kSource, __func__) = VX_VERSION_MINOR;
}

// Uses the language set in the application, or the user-interface language when none is set. The
// result is cut to kLanguageBytes and is always terminated.
void AVAppGetLanguage_Internal(char* out)
{
    RequireArgument(out, kSource, __func__);
    // Works on a copy, so the fallback below fills only this local string and leaves the
    // application's languageCode empty.
    std::wstring code = App().languageCode;
    if (code.empty()) CVxAVUtils::GetUILanguageCode(code);
    const CCT2PDF text(code.c_str());
    // A failed conversion gives length 0 and so an empty result. A two-byte code ends with its
    // zero at out[2]; a five-byte code is cut to three, with the zero at out[3].
    const size_t length = text.Get() ? std::min<size_t>(text.m_length, kLanguageBytes) : 0;
    if (length) std::memcpy(out, text.Get(), length);
    out[length] = 0;
}

AVDoc AVAppGetActiveDoc_Internal()
{
    return App().frontDocument;
}

ASInt32 AVAppGetNumDocs_Internal()
{
    return App().documents.GetSize();
}

// Because the walk runs over a copy, a document opened by proc is not visited, and closing one
// does not shift the index of the others.
void AVAppEnumDocs_Internal(AVDocEnumProc proc, void* clientData)
{
    RequireArgument(reinterpret_cast<void*>(proc), kSource, __func__);
    // The documents open when the walk began; one closed by an earlier call is left out.
    const CQzArray documents(App().documents);
    for (int i = 0; i < documents.GetSize(); ++i) {
        void* doc = documents.ElementAt(i);
        if (App().documents.Find(doc) < 0) continue;
        // A zero return from the callback ends the walk early.
        if (!proc(static_cast<AVDoc>(doc), clientData)) break;
    }
}

// Selectors up to and including kAVLastCoreSelector belong to the core; higher ones are kept in
// the application's own list.
void AVAppRegisterNotification_Internal(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    if (selector <= kAVLastCoreSelector)
        gCoreBinding.registerNotification(selector, owner, proc, clientData);
    else
        App().notifications.CreateNotification(selector, owner, proc, clientData);
}

// Must split at the same selector as the registration above. With another boundary, the removal
// would go to the list that never received the callback.
void AVAppUnregisterNotification_Internal(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    if (selector <= kAVLastCoreSelector)
        gCoreBinding.unregisterNotification(selector, owner, proc, clientData);
    else
        App().notifications.DestroyNotification(selector, owner, proc, clientData);
}

HWND AVAppGetMainFrameWindow_Internal()
{
    return App().mainWindow;
}

ASInt32 AVAppGetCommandIDByName_Internal(Atom name)
{
    return CVxAVCommandIds::ByName(name);
}

Cab AVAppGetPreferenceCab_Internal(const char* name)
{
    return App().preferences.GetCab(name);
}

// The branch is chosen at compile time because neither cast fits both cases: static_cast does not
// turn a pointer into an integer, and reinterpret_cast does not convert between integer types of
// different size.
template <typename T>
intptr_t Word(T value)
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<intptr_t>(value);
    else
        return static_cast<intptr_t>(value);
}

// The one returned word holds either a number or a pointer, depending on the stored type, so the
// caller has to know what kind of value the key has. An unknown key gives 0, the same as a stored
// false or zero.
intptr_t AVAppGetPreference_Internal(const char* key)
{
    Cab cab = App().preferences.GetCab(kMainCabinet);
    if (!VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(cab, key)) return 0;
    // By value type: 0 boolean, 1 integer, 2 atom, 3 double, 4 string, 5 text, 8 cabinet, 10 binary.
    switch (VX_ENTRY(gASExtraHFT, ASExtra_CabGetType)(cab, key)) {
    case 0: return Word(VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(cab, key, 0));
    case 1: return Word(VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(cab, key, 0));
    // Going through an unsigned type keeps a 64-bit result from being sign-extended: 0xFFFFFFFF
    // comes back as 4294967295, not as -1.
    case 2: return Word(static_cast<ASUns32>(VX_ENTRY(gASExtraHFT, ASExtra_CabGetAtom)(cab, key, kNoAtom)));
    // The fraction is dropped towards zero, so 1.75 is returned as 1.
    case 3: return Word(static_cast<ASInt32>(VX_ENTRY(gASExtraHFT, ASExtra_CabGetDouble)(cab, key, 0.0)));
    case 4: return Word(VX_ENTRY(gASExtraHFT, ASExtra_CabGetKind4Value)(cab, key));
    case 5: return Word(VX_ENTRY(gASExtraHFT, ASExtra_CabGetText)(cab, key));
    case 8: return Word(VX_ENTRY(gASExtraHFT, ASExtra_CabGetCab)(cab, key));
    case 10: return Word(VX_ENTRY(gASExtraHFT, ASExtra_CabGetKind10Value)(cab, key, nullptr));
    default: return 0;
    }
}

void AVAppSetPreference_Internal(const char* key, ASInt32 value)
{
    // Comes before strcmp, which must not be given a null pointer.
    RequireArgument(key, kSource, __func__);
    Cab cab = App().preferences.GetCab(kMainCabinet);
    // These two keys are stored as booleans, so any nonzero value, such as 5, is written as true.
    if (std::strcmp(key, "kPrefFormsDoubleClickFormFieldOpens") == 0 ||
        std::strcmp(key, "kPrefFormsHighlightFormFields") == 0)
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(cab, key, value != 0);
    // Sent after the write, so a handler that reads the preference back finds the new value.
    App().BroadcastNotification(AVAppPreferenceChanged_Selector, kMainCabinet, key);
}

}  // namespace

void InstallAVAppEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetVersion_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetLanguage_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetActiveDoc_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetNumDocs_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppEnumDocs_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppRegisterNotification_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppUnregisterNotification_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetMainFrameWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetCommandIDByName_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetPreferenceCab_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppGetPreference_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppSetPreference_Internal);
}
