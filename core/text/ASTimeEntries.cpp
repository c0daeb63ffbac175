/*
 * Implements the time entries on top of CoreTime. ASExtra_TimeNew allocates the object behind the
 * handle, the entries between fill, convert and read it, and ASExtra_TimeDestroy frees it.
 */
#include <type_traits>

#include "CoreTextEntries.h"
#include "CoreTextRaise.h"
#include "CoreTime.h"
#include "tables/ASExtraTable.h"

namespace vx::core {

static_assert(std::is_same_v<decltype(&ASExtra_TimeNew), ::ASExtra_TimeNew_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TimeSetFromString), ::ASExtra_TimeSetFromString_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TimeAdjust), ::ASExtra_TimeAdjust_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TimeGetFields), ::ASExtra_TimeGetFields_Proc>);
static_assert(std::is_same_v<decltype(&ASExtra_TimeDestroy), ::ASExtra_TimeDestroy_Proc>);

ASTime ASExtra_TimeNew() { return (new CoreTime())->Handle(); }

void ASExtra_TimeSetFromString(ASTime time, const char* pdfDate, ASInt32 format)
{
    CoreTime* object = CoreTime::FromHandle(time);
    // The format is tested first, so a wrong one raises before the object is touched or the string
    // examined. A date that SetFromPdfDate refuses raises the same error.
    if (format != kPdfDateFormat || !object->SetFromPdfDate(Require(pdfDate))) RaiseBadParameter();
}

void ASExtra_TimeAdjust(ASTime time, ASInt32 toLocal)
{
    CoreTime* object = CoreTime::FromHandle(time);
    if (toLocal)
        object->ConvertToLocal();
    else
        object->ConvertToUtc();
}

void ASExtra_TimeGetFields(ASTime time, ASTimeRec* fields) { *Require(fields) = CoreTime::FromHandle(time)->Fields(); }

// Bypasses FromHandle so that destroying a null handle does nothing.
void ASExtra_TimeDestroy(ASTime time) { delete reinterpret_cast<CoreTime*>(time); }

}  // namespace vx::core
