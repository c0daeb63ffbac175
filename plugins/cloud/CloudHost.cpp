/*
 * Wraps the host calls the plug-in needs in guards, so a raised error is logged and the plug-in
 * goes on. Functions with a result start from a neutral default, test that the host has the entry
 * and only then make the call; the default survives a step that fails.
 */
#include "CloudHost.h"

#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CloudHost";
constexpr const char* kCloudPreferences = "kVeloxCloudPrefs";

Cab CloudCabinet()
{
    // Has no guard of its own, so a raised error passes to the caller's guard; call it only inside
    // one.
    return QZ_CALL(gZevaDoriHFT, AVAppGetPreferenceCab_Internal)(kCloudPreferences);
}

}  // namespace

wxWindow* CloudMainFrame()
{
    wxWindow* frame = nullptr;
    // A missing table or an empty slot is tested first, because QZ_CALL would fail like a raised
    // error for an entry that is merely absent.
    if (gZevaDoriHFT.table && gZevaDoriHFT.table[AVAppGetMainFrameWindow_Internal_Slot])
        QZ_LOG_AND_GO_ON(kSource, "CloudMainFrame", [&] {
            frame = reinterpret_cast<wxWindow*>(QZ_CALL(gZevaDoriHFT, AVAppGetMainFrameWindow_Internal)());
        });
    return frame;
}

AVDoc CloudActiveDoc()
{
    AVDoc doc = nullptr;
    if (qzhost::HostServes(AVAppGetActiveDoc_Internal_Slot))
        QZ_LOG_AND_GO_ON(kSource, "CloudActiveDoc", [&] { doc = QZ_CALL(gZevaDoriHFT, AVAppGetActiveDoc_Internal)(); });
    return doc;
}

void CloudRecordAnalytics(const char* eventName)
{
    if (gZevaDoriHFT.table && gZevaDoriHFT.table[AVAppRecordAnalyticsEvent_Internal_Slot])
        QZ_LOG_AND_GO_ON(kSource, "CloudRecordAnalytics",
                   [&] { QZ_CALL(gZevaDoriHFT, AVAppRecordAnalyticsEvent_Internal)(eventName); });
}

bool CloudGetPreference(const char* key, bool defaultValue)
{
    ASBool value = defaultValue;
    if (qzhost::HostServes(AVAppGetPreferenceCab_Internal_Slot))
        QZ_LOG_AND_GO_ON(kSource, "CloudGetPreference", [&] {
            if (Cab cab = CloudCabinet()) value = QZ_CALL(gASExtraHFT, ASExtra_CabGetBool)(cab, key, defaultValue);
        });
    return value != 0;
}

void CloudPutPreference(const char* key, bool value)
{
    if (qzhost::HostServes(AVAppGetPreferenceCab_Internal_Slot))
        QZ_LOG_AND_GO_ON(kSource, "CloudPutPreference", [&] {
            // Without a cabinet the value is dropped and the caller is not told.
            if (Cab cab = CloudCabinet()) QZ_CALL(gASExtraHFT, ASExtra_CabPutBool)(cab, key, value);
        });
}
