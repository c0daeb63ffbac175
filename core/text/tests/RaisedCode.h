// The error code a call raises through the default raise procedure, 0 when it returns.
#pragma once

#include "CVxException.h"

template <typename Call>
ASErrorCode RaisedCode(Call&& call)
{
    try {
        call();
    } catch (CVxException* e) {
        return e->GetErrorCode();
    }
    return 0;
}
