/*
 * Tests a handle by resolving it under its document's lock; a core exception raised on the way, as
 * for an unknown tag, is caught and answered with false.
 */
#include "LiveDict.h"

#include "CVxException.h"
#include "document/CosAccess.h"

namespace vx::core {

bool LiveDict::Is(CosObj obj, pdf_obj* nameKey)
{
    if (obj.id == 0) return false;
    try {
        CosAccess access(obj);
        pdf_obj* object = access.Object(obj);
        int valid = 0;
        access.Call([&] {
            fz_context* ctx = access.Ctx();
            valid = pdf_is_dict(ctx, object) && (!nameKey || pdf_is_name(ctx, pdf_dict_get(ctx, object, nameKey)));
        });
        return valid;
    } catch (CVxException*) {
        return false;
    }
}

}  // namespace vx::core
