// The error code a call raises through the default raise procedure, 0 when it returns.
#pragma once

#include "CVxException.h"

template <typename Call>
ASErrorCode RaisedCode(Call&& call)
{
    try {
        call();
    } catch (CVxException* e) {
        const ASErrorCode code = e->GetErrorCode();
        delete e;
        return code;
    }
    return 0;
}
