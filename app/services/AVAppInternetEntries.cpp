/*
 * Lets callers of the "ZevaDori" host table ask about the internet access policy and record
 * analytics events. Each function is a thin adapter: the policy ones forward to the CVxURLHandler
 * singleton, the event one converts its text and forwards to CKMHandler. InstallInternetEntries
 * puts them into the table and has to run before a caller uses those slots.
 */
#include "AVAppInternetEntries.h"
#include "Utf8.h"

#include "CKMHandler.h"
#include "CVxURLHandler.h"
#include "host/HostErrors.h"
#include "host/ProgramModuleScope.h"
#include "host/TypedHostEntry.h"
#include "Converters/QzText.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVApp";

ASBool AVAppCheckURLAccess_Internal(const char* address)
{
    ProgramModuleScope scope;
    return CVxURLHandler::Instance().CheckURLAccess(RequireArgument(address, kSource, __func__));
}

ASBool AVAppIsInternetAccessAllowAll_Internal()
{
    ProgramModuleScope scope;
    CVxURLHandler& policy = CVxURLHandler::Instance();
    // Initialize comes before GetBehaviour, so that the answer does not depend on an earlier
    // caller having set the policy up.
    policy.Initialize();
    return policy.GetBehaviour() == CVxURLHandler::kAllowAll;
}

ASBool AVAppIsInternetAccessBlocked_Internal()
{
    ProgramModuleScope scope;
    CVxURLHandler& policy = CVxURLHandler::Instance();
    policy.Initialize();
    return policy.GetBehaviour() == CVxURLHandler::kBlockAll;
}

void AVAppRecordAnalyticsEvent_Internal(const char* eventName)
{
    const std::wstring name = vx::Utf8::ToWide(RequireArgument(eventName, kSource, __func__), vx::Utf8Policy::Replace);
    // The result is dropped: the caller is not told when analytics is off and nothing was
    // recorded.
    CKMHandler::Instance().RecordEvent(name);
}

}  // namespace

void InstallInternetEntries()
{
    // A reference, so the entries land in the shared table and not in a copy.
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppCheckURLAccess_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppIsInternetAccessAllowAll_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppIsInternetAccessBlocked_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppRecordAnalyticsEvent_Internal);
}
